#pragma once
// A whole game on the virtual clock, with scripted boxes, recorded sounds, a
// recording view and a scripted random source: what every logic test starts from.
// Without an asset folder of its own it gets a fresh empty one, removed again
// at the end of the test.

#include "toolkit/game.h"
#include "toolkit/testing/fake_pictures.h"
#include "toolkit/testing/recording_sound.h"
#include "toolkit/testing/recording_view.h"
#include "toolkit/testing/scripted_dialogs.h"
#include "toolkit/testing/scripted_random.h"
#include "toolkit/virtual_clock.h"

#include <filesystem>

namespace tk::testing {

struct TestGameOptions {
    std::filesystem::path assets;         // empty: a fresh temporary folder
    PictureService* pictures = nullptr;   // nullptr: FakePictures
    std::uint64_t randomSeed = 12345;     // of the random numbers beyond the script
};

class TestGame {
public:
    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    void advance(std::int64_t ms) { clock.advance(ms); }
    const std::filesystem::path& assetDir() const { return assetDir_; }

private:
    std::filesystem::path assetDir_;
    bool ownsAssetDir_;

public:
    VirtualClock clock;
    ScriptedDialogs dialogs{clock};
    RecordingSound sound{clock};
    ScriptedRandom random;  // seeded with options.randomSeed
    RecordingView view;
    FakePictures fakePictures;
    Game game;
};

// A fresh, empty temporary folder.
std::filesystem::path makeTempFolder(const std::string& stem);

}  // namespace tk::testing
