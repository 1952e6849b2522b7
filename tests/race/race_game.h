#pragma once
// A test game for the race: the layout pictures, an asset folder with the race's
// files and the pet's birth frames, the bet window known by its name as in the
// game, and a pet already born (the test starts at 3000 ms, the menu open).

#include "pet/form1.h"
#include "race/form4.h"
#include "race/form5.h"
#include "toolkit/testing/test_game.h"

#include <string>

namespace racetest {

inline constexpr int kNone = 0;  // no option chosen in the bet window

class RaceGame : public tk::testing::TestGame {
public:
    // `behindBoxMs` of ticks pass behind every box that the test does not script.
    explicit RaceGame(std::int64_t behindBoxMs = 0);

    pet::Form1Vars& pet() { return game.vars<pet::Form1Vars>(); }
    race::Form4Vars& vars() { return game.vars<race::Form4Vars>(); }
    // The bet window as the Race command opens it.
    race::Form5& openBet();
    race::Form4* race() { return game.existing<race::Form4>(); }
    race::Form4& runningRace();

    // Race command, option (1 to 3, or kNone), `bet` dollars, OK: the rules box
    // opens and closes, the countdown runs.
    void startRace(int option, int bet);
    // The four beeps of the countdown: the race runs.
    void countDown() { advance(4000); }
    // Puts the rival just short of the line: the next Timer2 tick decides.
    void rivalAtLine();
    void type(const std::string& keys);

    // The file name of the picture a runner shows ("RaceEvil2.bmp"), or the
    // layout picture's name.
    std::string pictureOf(const tk::Image& runner);
    int beeps() const { return sound.count(tk::testing::SoundEvent::Kind::Beep); }
    int steps() const { return sound.countEffect("step.wav"); }
};

}  // namespace racetest
