/*
 * Sets up a game with its test services and deletes the asset folder afterwards only if it was
 * created here.
 */
#include "toolkit/testing/test_game.h"

#include <atomic>
#include <unistd.h>

namespace tk::testing {

std::filesystem::path makeTempFolder(const std::string& stem)
{
    // The process id separates test processes running at once, the counter separates calls within
    // one.
    static std::atomic<int> counter{0};
    const auto dir = std::filesystem::temp_directory_path() /
                     (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TestGame::TestGame(TestGameOptions options)
    : assetDir_(options.assets.empty() ? makeTempFolder("quibbo-test") : options.assets),
      ownsAssetDir_(options.assets.empty()),
      random(options.randomSeed),
      game(Services{clock, dialogs, sound, options.pictures ? *options.pictures : fakePictures, random, assetDir_})
{
    game.setView(&view);
}

TestGame::~TestGame()
{
    if (ownsAssetDir_) {
        // With an error code, a failed deletion does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(assetDir_, ec);
    }
}

}  // namespace tk::testing
