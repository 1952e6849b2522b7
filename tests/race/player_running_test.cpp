#include "race_game.h"

#include <gtest/gtest.h>

using racetest::RaceGame;

namespace {

constexpr qb::Twips kStart = 480;  // the pet's runner's layout left

}  // namespace

// Only "q" and "w" in turn count, and only once the race runs; the next key and
// the frame go on from the last race.
TEST(PlayerRunning, AlternateKeysMoveThePet)
{
    struct Case {
        const char* name;
        qb::Value step;  // as the last race left them
        qb::Value runn;
        const char* keys;
        int accepted;
        const char* frame;  // shown after the keys
        const char* stepAfter;
    };
    const Case cases[] = {
        {"first race: q first", {}, {}, "q", 1, "RaceQuibbo1.bmp", "1"},
        {"q q w: the second q does nothing", {}, {}, "qqw", 2, "RaceQuibbo2.bmp", "0"},
        {"upper case and other keys do nothing", {}, {}, "QWx w", 0, "race_pet", ""},
        {"after a race that ended on q, w comes first", 1, {}, "qw", 1, "RaceQuibbo1.bmp", "0"},
        {"frames go on from the last race", 0, 2, "q", 1, "RaceQuibbo3.bmp", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceGame t;
        t.vars().Step = c.step;
        t.vars().Runn = c.runn;
        t.startRace(1, 10);
        race::Form4& r = t.runningRace();
        t.type("qw");  // during the countdown: nothing
        EXPECT_EQ(t.steps(), 0);
        EXPECT_TRUE(t.vars().Step.sameAs(c.step));
        t.countDown();

        t.type(c.keys);
        EXPECT_EQ(t.steps(), c.accepted);
        EXPECT_EQ(r.Image1.left(), kStart + 50 * c.accepted);
        EXPECT_EQ(t.pictureOf(r.Image1), c.frame);
        EXPECT_EQ(t.vars().Step.str(), c.stepAfter);
    }
}

// The stride is the whole part of the average of energy and strength.
TEST(PlayerRunning, TheStrideFollowsEnergyAndStrength)
{
    struct Case {
        qb::Value energy;
        qb::Value strength;
        qb::Twips stride;
    };
    for (const Case& c : {Case{50, 50, 50}, Case{62.5, 51, 56}, Case{100, 100, 100}}) {
        SCOPED_TRACE(c.energy.str() + " " + c.strength.str());
        RaceGame t;
        t.pet().Energy = c.energy;
        t.pet().Strength = c.strength;
        t.startRace(1, 10);
        t.countDown();
        t.type("qw");
        EXPECT_EQ(t.runningRace().Image1.left(), kStart + 2 * c.stride);
    }
}

// The key that brings the runner to the line only moves him there: at stride 50
// the 89th accepted key wins, with its step sound; the money changes after the box.
TEST(PlayerRunning, TheKeyAfterReachingTheLineWins)
{
    RaceGame t;
    t.startRace(1, 10);
    t.countDown();
    race::Form4& r = t.runningRace();
    for (int i = 0; i < 88; ++i) t.type(i % 2 == 0 ? "q" : "w");
    EXPECT_EQ(r.Image1.left() + r.Image1.width(), 5660);
    EXPECT_EQ(t.dialogs.messages().size(), 1u);

    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] {
        EXPECT_EQ(t.steps(), 89);
        EXPECT_EQ(t.pet().Money.str(), "100");
    });
    t.type("q");
    EXPECT_EQ(t.dialogs.texts().back(), "You Win, $10 rewarded");
    EXPECT_EQ(t.pet().Money.str(), "110");
    EXPECT_EQ(t.race(), nullptr);
    EXPECT_EQ(t.vars().Step.str(), "1");
}
