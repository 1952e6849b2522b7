#include "assets/runtime_assets.h"

namespace assets {
namespace {

struct Size {
    int width;
    int height;
};

// The main window's pet frames fill the device's screen.
constexpr Size petFrame{31, 31};
// Runners, the pet's spell and the dance poses share the runners' box: the
// race and the walk to school measure their finish and meeting with it.
constexpr Size runner{52, 45};
constexpr Size bully{41, 50};
constexpr Size afterSchool{231, 126};

constexpr RuntimeAsset pic(std::string_view file, Size size)
{
    return {file, AssetKind::picture, size.width, size.height};
}
constexpr RuntimeAsset pic(std::string_view file, int width, int height) { return pic(file, Size{width, height}); }
constexpr RuntimeAsset wav(std::string_view file) { return {file, AssetKind::sound}; }

// One line per file, so the build can read the names from this list (see
// assets/CMakeLists.txt): keep each name in double quotes.
constexpr RuntimeAsset kAll[] = {
    pic("Born1.bmp", petFrame),
    pic("Born2.bmp", petFrame),
    pic("Born3.bmp", petFrame),
    pic("Born4.bmp", petFrame),
    pic("Born5.bmp", petFrame),
    pic("normal.bmp", petFrame),
    pic("Eating1.bmp", petFrame),
    pic("Eating2.bmp", petFrame),
    pic("Eating3.bmp", petFrame),
    pic("Eating4.bmp", petFrame),
    pic("Exercise1.bmp", petFrame),
    pic("Exercise2.bmp", petFrame),
    pic("Sleep1.bmp", petFrame),
    pic("Sleep2.bmp", petFrame),
    pic("Sleep3.bmp", petFrame),
    pic("QuibboCrap1.bmp", petFrame),
    pic("QuibboCrap2.bmp", petFrame),
    pic("QuibboCrap3.bmp", petFrame),
    pic("QuibboCrap4.bmp", petFrame),
    pic("Death1.bmp", petFrame),
    pic("Death2.bmp", petFrame),
    pic("Death3.bmp", petFrame),
    pic("Death4.bmp", petFrame),
    pic("Death5.bmp", petFrame),
    pic("GameOver.bmp", petFrame),
    pic("RaceQuibbo1.bmp", runner),
    pic("RaceQuibbo2.bmp", runner),
    pic("RaceQuibbo3.bmp", runner),
    pic("RaceEvil1.bmp", runner),
    pic("RaceEvil2.bmp", runner),
    pic("RaceEvil3.bmp", runner),
    pic("RaceEvila1.bmp", runner),
    pic("RaceEvila2.bmp", runner),
    pic("RaceEvila3.bmp", runner),
    pic("RaceEvila4.bmp", runner),
    pic("RaceEvilb1.bmp", runner),
    pic("RaceEvilb2.bmp", runner),
    pic("RaceEvilb3.bmp", runner),
    pic("RaceEvilb4.bmp", runner),
    pic("RaceEvilbr1.bmp", runner),
    pic("RaceEvilbr2.bmp", runner),
    pic("RaceEvilbr3.bmp", runner),
    // The explosion grows from the TNT picture's size; the box takes each
    // frame's size, anchored at its top-left corner, and stays inside the window.
    pic("Nuke1.bmp", 320, 140),
    pic("Nuke2.bmp", 320, 140),
    pic("Nuke3.bmp", 328, 150),
    pic("Nuke4.bmp", 336, 160),
    pic("Nuke5.bmp", 344, 170),
    pic("Nuke6.bmp", 352, 180),
    pic("Nuke7.bmp", 358, 188),
    pic("Nuke8.bmp", 364, 196),
    pic("BoomQuibbo1.bmp", runner),
    pic("BoomQuibbo2.bmp", runner),
    pic("BoomQuibbo3.bmp", runner),
    pic("bully1.bmp", bully),
    pic("bully2.bmp", bully),
    pic("bully3.bmp", bully),
    pic("Spell1.bmp", runner),
    pic("Spell2.bmp", runner),
    pic("Spell3.bmp", runner),
    pic("Spell4.bmp", runner),
    pic("Spell5.bmp", runner),
    pic("Spell6.bmp", runner),
    pic("Spell7.bmp", runner),
    pic("Spell8.bmp", runner),
    pic("Spell9.bmp", runner),
    pic("Smokin1.bmp", afterSchool),
    pic("Smokin2.bmp", afterSchool),
    pic("Smokin3.bmp", afterSchool),
    pic("Smokin4.bmp", afterSchool),
    pic("Smokin5.bmp", afterSchool),
    pic("Smokin6.bmp", afterSchool),
    pic("Smokin7.bmp", afterSchool),
    pic("Smokin8.bmp", afterSchool),
    pic("Smokin9.bmp", afterSchool),
    pic("Smokin10.bmp", afterSchool),
    pic("Smokin11.bmp", afterSchool),
    pic("Smokin12.bmp", afterSchool),
    pic("Smokin13.bmp", afterSchool),
    pic("Smokin14.bmp", afterSchool),
    pic("Smokin15.bmp", afterSchool),
    pic("Smokin16.bmp", afterSchool),
    pic("QDLO.bmp", runner),
    pic("QDRTU.bmp", runner),
    pic("QDLFU.bmp", runner),
    pic("QDRFU.bmp", runner),
    pic("QDLRFU.bmp", runner),
    pic("BWQuibbo.bmp", runner),
    wav("beep.wav"),
    wav("yum.wav"),
    wav("oo.wav"),
    wav("sleep.wav"),
    wav("poop.wav"),
    wav("step.wav"),
    wav("wow.wav"),
    wav("fuse.wav"),
    wav("skish.wav"),
    wav("disap.wav"),
    wav("oww.wav"),
    wav("Ow.wav"),
    wav("Ya.wav"),
    wav("Ready.wav"),
    {"stuck_with_you.mid", AssetKind::music},
};

}  // namespace

std::span<const RuntimeAsset> runtimeAssets() { return kAll; }

std::string_view baseName(const RuntimeAsset& asset) { return asset.file.substr(0, asset.file.rfind('.')); }

}  // namespace assets
