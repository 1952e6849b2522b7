#include "race_game.h"

#include <gtest/gtest.h>

using racetest::RaceGame;

namespace {

// Timers tick behind our boxes in the game; the tests run both ways.
class RulesAndLights : public ::testing::TestWithParam<std::int64_t> {};

const char* const kRules =
    "To go, press 'q' and 'w' alternately.\r"
    "If you cross the finish line first,\r"
    "then you get rewarded $10.\r"
    "If he does, then you get deducted\r"
    "$10. Your speed is dependent on your\r"
    "average of energy and strength.\r"
    "Press OK to race!";

std::string lit(const race::Form4& r)
{
    std::string s;
    for (int i = 0; i < 3; ++i) s += r.Light[i].visible() ? "RYG"[i] : '-';
    return s;
}

}  // namespace

// Each race begins with the rules; nothing beeps, lights or moves behind them,
// and the countdown after them always runs red, yellow, green and the start, a
// second apart, the second race like the first.
TEST_P(RulesAndLights, TheCountdownStartsWhenTheRulesAreClosed)
{
    RaceGame t(GetParam());
    for (int raceNo = 1; raceNo <= 2; ++raceNo) {
        SCOPED_TRACE(raceNo);
        const int beepsBefore = t.beeps();
        const std::size_t boxesBefore = t.dialogs.messages().size();
        race::Form4Vars& v = t.vars();
        t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] {
            t.advance(GetParam());
            race::Form4& r = t.runningRace();
            EXPECT_EQ(t.beeps(), beepsBefore);
            EXPECT_EQ(lit(r), "---");
            EXPECT_EQ(r.Image2.left(), 480);
            EXPECT_FALSE(r.isShown());
        });
        t.startRace(1, 10);
        ASSERT_EQ(t.dialogs.messages().size(), boxesBefore + 1);
        EXPECT_EQ(t.dialogs.messages().back().text, kRules);
        EXPECT_EQ(t.dialogs.messages().back().title, "Quibbotron");
        race::Form4& r = t.runningRace();
        EXPECT_TRUE(v.stept.sameAs(1));
        EXPECT_TRUE(v.trigy.sameAs(1));

        const char* const sequence[] = {"R--", "-Y-", "--G", "---"};
        for (int k = 0; k < 4; ++k) {
            t.advance(999);
            EXPECT_EQ(t.beeps(), beepsBefore + k);
            EXPECT_EQ(lit(r), k == 0 ? "---" : sequence[k - 1]);
            t.advance(1);
            EXPECT_EQ(t.beeps(), beepsBefore + k + 1);
            EXPECT_EQ(lit(r), sequence[k]);
        }
        EXPECT_EQ(t.beeps(), beepsBefore + 4);
        EXPECT_EQ(r.state(), race::RaceState::Running);
        EXPECT_TRUE(r.Timer2.enabled());
        EXPECT_FALSE(r.Timer3.enabled());

        t.rivalAtLine();
        t.advance(55);
        ASSERT_EQ(t.race(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(BehindTheBox, RulesAndLights, ::testing::Values(0, 5000));
