#include "race_game.h"

#include <gtest/gtest.h>

using racetest::RaceGame;

namespace {

// Timers tick behind our boxes in the game; the tests run both ways.
class ResultBox : public ::testing::TestWithParam<std::int64_t> {};

}  // namespace

// Once a result box is shown the race is decided: keys and ticks behind it move
// nobody and open no second box, and the bet changes the money once, after it.
TEST_P(ResultBox, DecidesTheRaceOnce)
{
    struct Case {
        const char* name;
        bool petWins;
        const char* text;
        const char* money;
    };
    for (const Case& c : {Case{"the pet wins", true, "You Win, $25 rewarded", "125"},
                          Case{"the rival wins", false, "Hopscotch Wins, $25 deducted", "75"}}) {
        SCOPED_TRACE(c.name);
        RaceGame t;
        t.startRace(1, 25);
        t.countDown();
        race::Form4& r = t.runningRace();
        t.type("qw");
        if (c.petWins) r.Image1.setLeft(r.FinishLine.left() - r.Image1.width());
        // The rival a step short of the line when the pet wins, at it otherwise.
        r.Image2.setLeft(r.FinishLine.left() - r.Image2.width() - (c.petWins ? 1 : 0));

        t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] {
            const qb::Twips pet = r.Image1.left();
            const qb::Twips rival = r.Image2.left();
            t.type("qwqwqw");
            t.advance(GetParam());
            t.type("qwqwqw");
            EXPECT_EQ(r.Image1.left(), pet);
            EXPECT_EQ(r.Image2.left(), rival);
            EXPECT_EQ(t.pet().Money.str(), "100");
        });
        if (c.petWins)
            t.type("q");
        else
            t.advance(55);

        ASSERT_EQ(t.dialogs.messages().size(), 2u);
        EXPECT_EQ(t.dialogs.texts().back(), c.text);
        EXPECT_EQ(t.pet().Money.str(), c.money);
        EXPECT_EQ(t.race(), nullptr);
        t.advance(5000);
        EXPECT_EQ(t.dialogs.messages().size(), 2u);
        EXPECT_EQ(t.pet().Money.str(), c.money);
    }
}

INSTANTIATE_TEST_SUITE_P(BehindTheBox, ResultBox, ::testing::Values(0, 5000));
