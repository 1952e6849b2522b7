#pragma once
// A player who does random things to the whole game on the virtual clock: from
// the title window on, each step lets time pass (1 ms to 5 s), clicks a shown
// window (on a control or on the ground), types a key, chooses an enabled menu
// entry or closes a window, and now and then opens a window by its name as
// another window would (so windows that play seldom reaches are played too);
// every message box gets a random answer (time may
// pass while it is open) and every file dialog a cancel or a file of the run.
// When the program ends, a new one starts. Everything follows from the seed.

#include "play_files.h"

#include "toolkit/testing/test_game.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace randomplay {

class RandomPlayer {
public:
    // `gameAssets` is copied into `work`, which must exist and stay the caller's.
    RandomPlayer(std::uint64_t seed, const std::filesystem::path& gameAssets, const std::filesystem::path& work);
    ~RandomPlayer();

    // One action and the checks after it: the first fault found, if any.
    std::optional<std::string> step();

    std::int64_t steps() const { return steps_; }
    std::int64_t simulatedMs() const;
    int restarts() const { return restarts_; }
    const std::set<std::string>& windowsSeen() const { return windowsSeen_; }
    // The last actions, oldest first, for a failure report.
    const std::deque<std::string>& recent() const { return recent_; }
    // Every action is printed as it happens.
    bool trace = false;

private:
    void start();
    std::string act();
    std::string advance();
    std::string click();
    std::string key();
    std::string menu();
    std::string close();
    std::string open();
    void whileBoxOpen();
    void note(const std::string& what);
    std::vector<tk::Window*> shownWindows() const;
    std::int64_t randomMs();
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::mt19937_64 rng_;
    std::uint64_t seed_;
    std::filesystem::path assets_;
    PlayFiles files_;
    std::unique_ptr<tk::testing::TestGame> t_;
    std::size_t messagesSeen_ = 0;
    std::int64_t earlierGamesMs_ = 0;
    std::int64_t steps_ = 0;
    int restarts_ = 0;
    int boxDepth_ = 0;
    std::set<std::string> windowsSeen_;
    std::deque<std::string> recent_;
};

}  // namespace randomplay
