#include "pet_game.h"

#include "assets/layout_pictures.h"

#include <fstream>

namespace pettest {

namespace {

const std::vector<std::string>& petPictures()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> r{"GameOver.bmp", "normal.bmp"};
        const auto frames = [&](const std::string& prefix, int n) {
            for (int i = 1; i <= n; ++i) r.push_back(prefix + std::to_string(i) + ".bmp");
        };
        frames("Born", 5);
        frames("Death", 5);
        frames("Eating", 4);
        frames("Exercise", 2);
        frames("Sleep", 3);
        frames("QuibboCrap", 4);
        return r;
    }();
    return names;
}

}  // namespace

PetGame::PetGame()
{
    for (const assets::LayoutPicture& p : assets::layout::all)
        fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
    // Each frame a size of its own, so that a test can tell them apart by size too.
    for (const std::string& name : petPictures()) tk::testing::writeBmp(assetDir() / name, 31, 31);
    for (const char* sound : {"beep.wav", "yum.wav", "oo.wav", "sleep.wav", "poop.wav"})
        std::ofstream(assetDir() / sound) << "RIFF";
}

std::string PetGame::petPicture()
{
    // The fake pictures know no names, so the name is read back from the cache.
    const tk::PicturePtr& shown = form1().Image2.picture();
    for (const std::string& name : petPictures())
        if (game.loadPicture("c:\\quibboimg\\" + name) == shown) return name;
    return shown ? "(layout picture)" : "(none)";
}

}  // namespace pettest
