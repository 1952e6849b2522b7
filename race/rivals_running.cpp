// The rival's running, one step a tick of Timer2. Hopscotch and Chubs run alike
// with three and four frames; Spunky jogs until the pet leads him by more than
// 100 twips, then sprints, and in every later race from the first tick on.

#include "race/form4.h"

namespace race {

namespace {

// A step of base + the whole part of r × spread twips.
struct Pace {
    int base;
    int spread;
};
constexpr Pace kRunning{30, 30};
constexpr Pace kJogging{10, 5};
constexpr Pace kSprinting{30, 50};
constexpr int kSprintLead = 100;  // the pet's lead, left edge to left edge, that sets Spunky off
constexpr int kHopscotchFrames = 3;
constexpr int kChubsFrames = 4;
constexpr int kJoggingFrames = 3;

qb::Value stepOf(tk::Game& game, Pace pace) { return qb::Int(game.rnd() * pace.spread) + pace.base; }

}  // namespace

// Timer2 runs only while the race runs: the start switches it on, a decision off.
void Form4::rivalTick()
{
    if (race_.NN == kSpunky) spunkyRuns();

    // Spunky has stepped already; the others are tested where the last tick left them.
    if (atFinish(Image2)) {
        decide(race_.Nopp + " Wins, $" + race_.Bet.str() + " deducted", -1);
        return;
    }

    race_.RunnE = race_.RunnE + 1;
    const bool jogging = race_.NN == kSpunky && race_.go == 0;
    if ((race_.NN == kHopscotch && race_.RunnE > kHopscotchFrames) ||
        (race_.NN == kChubs && race_.RunnE > kChubsFrames) || (jogging && race_.RunnE > kJoggingFrames))
        race_.RunnE = 1;

    if (race_.NN != kSpunky) Image2.setLeft(Image2.left() + stepOf(game(), kRunning).num());

    const std::string frame = race_.RunnE.str() + ".bmp";
    if (race_.NN == kHopscotch)
        Image2.loadPicture("c:\\QuibboImg\\RaceEvil" + frame);
    else if (race_.NN == kChubs)
        Image2.loadPicture("c:\\QuibboImg\\RaceEvila" + frame);
    else if (jogging)
        Image2.loadPicture("c:\\QuibboImg\\RaceEvilbr" + frame);
}

// The trigger is tested only while stept is 1; the sprint pictures b2, b3 and b4
// follow on three ticks, and b4 stays.
void Form4::spunkyRuns()
{
    if (race_.stept == 1 && Image1.left() - Image2.left() > kSprintLead) {
        race_.go = 1;
        game().beep();
    }
    if (race_.go == 1 && race_.stept != 0) race_.stept = race_.stept + 1;

    if (race_.stept == 1)
        Image2.loadPicture("c:\\QuibboImg\\RaceEvilb1.bmp");
    else if (race_.stept == 2)
        Image2.loadPicture("c:\\QuibboImg\\RaceEvilb2.bmp");
    else if (race_.stept == 3)
        Image2.loadPicture("c:\\QuibboImg\\RaceEvilb3.bmp");

    const Pace pace = race_.go == 1 ? kSprinting : kJogging;
    Image2.setLeft(Image2.left() + stepOf(game(), pace).num());

    if (race_.trigy == 1 && race_.stept == 4) {
        race_.trigy = 0;
        Image2.loadPicture("c:\\QuibboImg\\RaceEvilb4.bmp");
        race_.stept = 0;
    }
}

}  // namespace race
