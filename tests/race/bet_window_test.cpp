#include "race_game.h"

#include <gtest/gtest.h>

using racetest::kNone;
using racetest::RaceGame;

// The bar offers $1 up to the money as it was when the window was built, never
// $0 or less, and the label follows every change.
TEST(BetWindow, OffersOneDollarUpToTheMoneyAndShowsEachChange)
{
    struct Case {
        int money;
        int max;
        int afterArrow;
        int afterTrough;
    };
    for (const Case c : {Case{100, 100, 2, 7}, Case{0, 1, 1, 1}, Case{-5, 1, 1, 1}}) {
        SCOPED_TRACE(c.money);
        RaceGame t;
        t.pet().Money = c.money;
        race::Form5& w = t.openBet();
        EXPECT_EQ(w.HScroll1.min(), 1);
        EXPECT_EQ(w.HScroll1.max(), c.max);
        EXPECT_EQ(w.HScroll1.value(), 1);
        EXPECT_EQ(w.MoneyLbl.caption(), "$1");

        w.HScroll1.stepByPlayer(+1);
        EXPECT_EQ(w.MoneyLbl.caption(), "$" + std::to_string(c.afterArrow));
        w.HScroll1.pageByPlayer(+1);
        EXPECT_EQ(w.HScroll1.value(), c.afterTrough);
        EXPECT_EQ(w.MoneyLbl.caption(), "$" + std::to_string(c.afterTrough));

        // Read once: meals while the window stays open leave the maximum alone.
        t.pet().Money = c.money - 60;
        t.advance(1000);
        EXPECT_EQ(w.HScroll1.max(), c.max);
    }
}

// Focus alone chooses nothing: the options start clear and only a click chooses,
// one at a time.
TEST(BetWindow, OnlyAClickChoosesARival)
{
    RaceGame t;
    race::Form5& w = t.openBet();
    EXPECT_FALSE(w.Option1.value() || w.Option2.value() || w.Option3.value());
    w.Option3.choose();
    w.Option2.choose();
    EXPECT_TRUE(w.Option2.value());
    EXPECT_FALSE(w.Option1.value() || w.Option3.value());
}

// What OK hands to the race, and what it leaves as the last race left it.
TEST(BetWindow, OkHandsTheRivalAndTheBetToTheRace)
{
    struct Case {
        const char* name;
        int previousRival;  // a race before this one, against this option
        int option;
        std::string nn;
        std::string nopp;
        std::string standing;  // the rival's picture once the rules are closed
    };
    const Case cases[] = {
        {"no option in the first race", kNone, kNone, "", "", "hopscotch"},
        {"no option after Chubs", 2, kNone, "2", "Chubs", "RaceEvila1.bmp"},
        {"Hopscotch", 2, 1, "1", "Hopscotch", "RaceEvil1.bmp"},
        {"Spunky", kNone, 3, "3", "Spunky", "RaceEvilb1.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceGame t;
        if (c.previousRival != kNone) {
            t.startRace(c.previousRival, 1);
            t.countDown();
            t.rivalAtLine();
            t.advance(55);
            ASSERT_EQ(t.race(), nullptr);
        }
        t.startRace(c.option, 10);
        EXPECT_EQ(t.vars().NN.str(), c.nn);
        EXPECT_EQ(t.vars().Nopp, c.nopp);
        EXPECT_TRUE(t.vars().Bet.sameAs(qb::Value::integer(10)));
        EXPECT_EQ(t.game.existing<race::Form5>(), nullptr);
        ASSERT_NE(t.race(), nullptr);
        EXPECT_TRUE(t.race()->isShown());
        EXPECT_EQ(t.pictureOf(t.race()->Image2), c.standing);

        // The rival's win box names him (or nobody) and the bet.
        t.countDown();
        t.rivalAtLine();
        t.advance(55);
        EXPECT_EQ(t.dialogs.texts().back(), c.nopp + " Wins, $10 deducted");
    }
}

// The close box hands nothing over and starts no race.
TEST(BetWindow, TheCloseBoxHandsNothingOver)
{
    RaceGame t;
    race::Form5& w = t.openBet();
    w.Option2.choose();
    w.HScroll1.scrollByPlayer(30);
    w.closeByPlayer();
    EXPECT_EQ(t.game.existing<race::Form5>(), nullptr);
    EXPECT_EQ(t.race(), nullptr);
    EXPECT_TRUE(t.vars().NN.isEmpty());
    EXPECT_TRUE(t.vars().Bet.isEmpty());
    EXPECT_TRUE(t.dialogs.messages().empty());
}

// The Race command during a race: OK changes the running race's rival and bet at
// once, shows no rules box and the race goes on.
TEST(BetWindow, OkDuringARaceChangesTheRunningRace)
{
    RaceGame t;
    t.startRace(1, 10);
    t.countDown();
    race::Form4* running = t.race();
    t.startRace(2, 20);
    EXPECT_EQ(t.race(), running);
    EXPECT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.vars().Nopp, "Chubs");
    EXPECT_EQ(t.vars().Bet.str(), "20");
    EXPECT_EQ(running->state(), race::RaceState::Running);

    t.random.push(0.0f);
    t.advance(55);
    EXPECT_EQ(t.pictureOf(running->Image2), "RaceEvila1.bmp");
    t.rivalAtLine();
    t.advance(55);
    EXPECT_EQ(t.dialogs.texts().back(), "Chubs Wins, $20 deducted");
}
