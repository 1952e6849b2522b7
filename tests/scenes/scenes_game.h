#pragma once
// A test game that knows the layout pictures at their sizes.

#include "assets/layout_pictures.h"
#include "toolkit/testing/test_game.h"

namespace scenestest {

class ScenesGame : public tk::testing::TestGame {
public:
    ScenesGame()
    {
        for (const assets::LayoutPicture& p : assets::layout::all)
            fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
    }
};

}  // namespace scenestest
