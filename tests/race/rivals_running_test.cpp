#include "race_game.h"

#include <gtest/gtest.h>

#include <vector>

using racetest::kNone;
using racetest::RaceGame;

namespace {

constexpr qb::Twips kStart = 480;  // the rival's runner's layout left

struct Tick {
    float r;
    qb::Twips step;
    const char* picture;
};

// Runs one Timer2 tick per entry with its random number and checks the step and
// the picture it leaves.
void runTicks(RaceGame& t, const std::vector<Tick>& ticks)
{
    race::Form4& r = t.runningRace();
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        const qb::Twips before = r.Image2.left();
        t.random.push(ticks[i].r);
        t.advance(55);
        EXPECT_EQ(r.Image2.left() - before, ticks[i].step);
        EXPECT_EQ(t.pictureOf(r.Image2), ticks[i].picture);
    }
}

}  // namespace

// Each rival's pace and frames, one step and one frame a tick; a frame number
// left by another rival's race starts again at 1.
TEST(RivalsRunning, EachRivalRunsAtHisPaceWithHisFrames)
{
    struct Case {
        const char* name;
        int option;
        qb::Value runnE;  // as the last race left it
        std::vector<Tick> ticks;
    };
    const Case cases[] = {
        {"Hopscotch", 1, {}, {{0.0f, 30, "RaceEvil1.bmp"}, {0.999f, 59, "RaceEvil2.bmp"},
                              {0.5f, 45, "RaceEvil3.bmp"}, {0.0f, 30, "RaceEvil1.bmp"}}},
        {"Chubs", 2, {}, {{0.0f, 30, "RaceEvila1.bmp"}, {0.1f, 33, "RaceEvila2.bmp"},
                          {0.2f, 36, "RaceEvila3.bmp"}, {0.999f, 59, "RaceEvila4.bmp"},
                          {0.0f, 30, "RaceEvila1.bmp"}}},
        {"Hopscotch after Chubs' frame 4", 1, 4, {{0.0f, 30, "RaceEvil1.bmp"}}},
        {"Spunky jogging", 3, {}, {{0.0f, 10, "RaceEvilbr1.bmp"}, {0.999f, 14, "RaceEvilbr2.bmp"},
                                   {0.5f, 12, "RaceEvilbr3.bmp"}, {0.0f, 10, "RaceEvilbr1.bmp"}}},
        {"nobody chosen: no frames", kNone, {}, {{0.0f, 30, "hopscotch"}, {0.999f, 59, "hopscotch"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceGame t;
        t.vars().RunnE = c.runnE;
        t.startRace(c.option, 10);
        t.countDown();
        runTicks(t, c.ticks);
        EXPECT_EQ(t.beeps(), 4);  // the countdown's; Spunky never sprinted
    }
}

// Spunky sprints when the pet leads by more than 100 twips, left edge to left
// edge: one beep, the sprint pictures b2, b3 and b4 on three ticks, b4 stays.
TEST(RivalsRunning, SpunkySprintsAtALeadAbove100)
{
    RaceGame t;
    t.startRace(3, 10);
    t.countDown();
    race::Form4& r = t.runningRace();

    r.Image1.setLeft(kStart + 100);
    runTicks(t, {{0.0f, 10, "RaceEvilbr1.bmp"}});
    EXPECT_EQ(t.beeps(), 4);

    r.Image1.setLeft(r.Image2.left() + 101);
    runTicks(t, {{0.0f, 30, "RaceEvilb2.bmp"}, {0.999f, 79, "RaceEvilb3.bmp"},
                 {0.5f, 55, "RaceEvilb4.bmp"}, {0.0f, 30, "RaceEvilb4.bmp"}});
    EXPECT_EQ(t.beeps(), 5);
    EXPECT_EQ(t.vars().go.str(), "1");

    // Having sprinted once, he sprints from the first tick of every later race,
    // without a beep while the pet does not lead.
    t.rivalAtLine();
    t.advance(55);
    ASSERT_EQ(t.race(), nullptr);
    t.startRace(3, 10);
    t.countDown();
    runTicks(t, {{0.0f, 30, "RaceEvilb2.bmp"}, {0.0f, 30, "RaceEvilb3.bmp"}, {0.0f, 30, "RaceEvilb4.bmp"}});
    EXPECT_EQ(t.beeps(), 9);
}

// Hopscotch is tested where the last tick left him, Spunky after his step: a
// rival that reaches the line wins one tick later or in the same tick.
TEST(RivalsRunning, TheRivalWinsAtTheLine)
{
    for (const int option : {1, 3}) {
        SCOPED_TRACE(option);
        RaceGame t;
        t.startRace(option, 10);
        t.countDown();
        race::Form4& r = t.runningRace();
        r.Image2.setLeft(r.FinishLine.left() - r.Image2.width() - 10);
        t.random.push(0.0f);
        t.advance(55);
        EXPECT_EQ(t.race() == nullptr, option == 3);
        if (t.race()) {
            EXPECT_EQ(r.Image2.left() + r.Image2.width(), 5660);
            t.advance(55);
            EXPECT_EQ(t.race(), nullptr);
        }
        EXPECT_EQ(t.pet().Money.str(), "90");
    }
}
