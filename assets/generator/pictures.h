#pragma once
// Where every picture the generator makes is registered: the layout pictures by
// their layout name, the run-time pictures by their file's base name. Each part
// of the art adds its pictures here; main checks the names against the lists.

#include <QImage>
#include <QSize>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace gen {

using DrawPicture = std::function<QImage()>;
using PictureTable = std::map<std::string, DrawPicture, std::less<>>;

struct Pictures {
    PictureTable layout;
    PictureTable runtime;
};

// Registers the frames prefix + 1 to prefix + count, frame i drawn by make(i).
template <typename Make>
void addFrames(PictureTable& table, const std::string& prefix, int count, Make make)
{
    for (int i = 1; i <= count; ++i) table[prefix + std::to_string(i)] = [make, i] { return make(i); };
}

// The size the run-time list gives a picture file (frames whose size is ours).
QSize listedSize(std::string_view file);

void addMainWindowPictures(Pictures& p);
void addPetFrames(Pictures& p);
void addRacePictures(Pictures& p);
void addEndingPictures(Pictures& p);
void addKillingPictures(Pictures& p);
void addSpaceWarPictures(Pictures& p);
void addSchoolPictures(Pictures& p);
void addClassPictures(Pictures& p);
void addAfterSchoolPictures(Pictures& p);
void addDancePictures(Pictures& p);
void addCarPicture(Pictures& p);
void addTitlePicture(Pictures& p);

}  // namespace gen
