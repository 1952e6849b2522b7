#include "ending_game.h"

#include "assets/layout_pictures.h"

#include <fstream>

namespace endingtest {

namespace {
// The frames grow as the box blows up; the box takes each one's size.
constexpr std::pair<int, int> kNukeSizes[] = {{320, 140}, {320, 140}, {328, 150}, {336, 160},
                                              {344, 170}, {352, 180}, {358, 188}, {364, 196}};
}  // namespace

EndingGame::EndingGame()
{
    for (const assets::LayoutPicture& p : assets::layout::all)
        fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
    // File names count from 1 and the size table from 0, so Nuke8.bmp gets the last entry, 364 x
    // 196.
    for (int i = 0; i < 8; ++i)
        tk::testing::writeBmp(assetDir() / ("Nuke" + std::to_string(i + 1) + ".bmp"), kNukeSizes[i].first,
                              kNukeSizes[i].second);
    for (const char* file : {"wow.wav", "step.wav", "fuse.wav", "skish.wav", "disap.wav", "stuck_with_you.mid"})
        std::ofstream(assetDir() / file) << "RIFF";
    game.registerWindow<ending::YouWin>();
}

std::string EndingGame::boxPicture()
{
    // The box's picture is identified by comparing handles, not pixels. This relies on loadPicture
    // giving an equal handle when a file is loaded again.
    const tk::PicturePtr& shown = youWin().Image1.picture();
    for (int frame = 1; frame <= 8; ++frame) {
        const std::string name = "Nuke" + std::to_string(frame) + ".bmp";
        if (game.loadPicture("c:\\quibboimg\\" + name) == shown) return name;
    }
    return shown == game.layoutPicture(assets::layout::tnt.name) ? "(layout picture)" : "(other)";
}

void EndingGame::scriptLaunch(float r1, float r2)
{
    // Values are pushed in the order the launch draws them; one too many or too few would shift
    // all later draws.
    random.push(0.5f);  // no jump left or right
    random.push(0.5f);  // nor up or down
    for (const float c : {0.1f, 0.2f, 0.3f}) random.push(c);
    for (int p = 0; p < ending::Fireworks::ParticleCount; ++p) {
        random.push(r1);
        random.push(r2);
    }
}

}  // namespace endingtest
