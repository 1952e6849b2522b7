#include "killing_game.h"

#include <gtest/gtest.h>

using killingtest::KillingGame;
using tk::MsgAnswer;

// Misses before and during a hit add up; the fifth spares the pet, even when
// the timers tick on behind the taunt long past the execution's moment.
TEST(Misses, TheFifthTauntsClosesAndSparesThePet)
{
    for (const int msBehindTheBox : {0, 1000}) {
        KillingGame t;
        t.openKill();
        t.clickBeside();
        t.clickBeside();
        t.advance(300);
        t.clickPet();
        t.advance(200);
        t.clickBeside();
        t.clickBeside();
        EXPECT_TRUE(t.dialogs.texts().empty());
        t.dialogs.answerNext(MsgAnswer::Ok, [&] { t.advance(msBehindTheBox); });
        t.clickBeside();

        EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>{"Face it, You Skunk."}) << msBehindTheBox;
        EXPECT_EQ(t.game.existing<killing::Form2>(), nullptr);
        EXPECT_TRUE(t.form1().menu1.enabled());
        EXPECT_FALSE(t.form1().Timer9.enabled());
        EXPECT_EQ(t.form1().DataLbl.caption(), "");
    }
}

// Kill while the Killing Ground is open only brings it to the front.
TEST(Misses, KillAgainKeepsTheCountAndTheTarget)
{
    KillingGame t;
    t.openKill();
    t.clickBeside();
    t.clickBeside();
    const qb::Value goingX = t.kvars().GoingX;
    const int loads = t.random.draws();
    t.openKill();
    EXPECT_EQ(t.kvars().Missed, 2);
    EXPECT_EQ(t.kvars().GoingX, goingX);
    EXPECT_EQ(t.random.draws(), loads);
    EXPECT_EQ(t.view.shown().back(), "Form2");
}

// However it was left, the Killing Ground opens afresh: counters at 0, the pet
// at his place in his own picture, the label hidden with its first text.
TEST(Reopening, StartsAfreshAfterTheTauntTheCloseBoxOrAnExecution)
{
    enum class Left { Taunt, CloseBox, Execution };
    for (const Left how : {Left::Taunt, Left::CloseBox, Left::Execution}) {
        KillingGame t;
        killing::Form2& f = t.openKill();
        t.advance(1000);
        switch (how) {
        case Left::Taunt:
            t.clickPet();
            t.advance(200);
            for (int i = 0; i < 5; ++i) t.clickBeside();
            break;
        case Left::CloseBox:
            t.clickBeside();
            f.closeByPlayer();
            break;
        case Left::Execution:
            t.clickBeside();
            t.clickPet();
            t.advance(800);
            break;
        }
        ASSERT_EQ(t.game.existing<killing::Form2>(), nullptr);

        t.random.push(0.25f);
        t.random.push(0.5f);
        ASSERT_TRUE(t.game.show("Form2"));
        const killing::Form2& again = t.form2();
        EXPECT_EQ(t.kvars().Missed, 0);
        EXPECT_EQ(t.kvars().Death, 0);
        EXPECT_EQ(t.kvars().Speed, 100);
        EXPECT_EQ(t.kvars().GoingX, 1680);
        EXPECT_EQ(t.kvars().GoingY, 2475);
        EXPECT_EQ(again.Image1.left(), 1245);
        EXPECT_EQ(again.Image1.top(), 1470);
        EXPECT_EQ(again.Image1.width(), 780);
        EXPECT_EQ(again.Image1.height(), 675);
        EXPECT_EQ(t.killingPicture(), "(layout picture)");
        EXPECT_FALSE(again.Label1.visible());
        EXPECT_EQ(again.Label1.caption(), "Game Over!");
        EXPECT_TRUE(again.Timer1.enabled());
        EXPECT_FALSE(again.Timer2.enabled());
    }
}
