#pragma once
// Pictures decoded by QImage: BMP files of the asset folder, and the layout
// pictures compiled into the game as the Qt resources ":/layout/<name>.png".

#include "toolkit/services.h"

#include <QImage>

namespace qtview {

// A picture the view can draw.
class QtPicture : public tk::Picture {
public:
    explicit QtPicture(QImage image) : Picture(image.width(), image.height()), image_(std::move(image)) {}
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

class QtPictures : public tk::PictureService {
public:
    tk::PicturePtr load(const std::filesystem::path& file) override;
    tk::PicturePtr embedded(std::string_view name) override;
};

}  // namespace qtview
