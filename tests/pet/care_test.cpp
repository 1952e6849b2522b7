#include "pet_game.h"

#include <gtest/gtest.h>

using pet::Form1;
using pettest::PetGame;
using tk::testing::SoundEvent;

namespace {

// A pet past his birth with a known age of death and meal count. The check-up
// ticks at whole seconds; the test starts at 3000 ms.
struct CaredPet : PetGame {
    explicit CaredPet(float eatTolDraw = 0.99f)  // EatTol 4 unless asked otherwise
    {
        random.push(0.95f);
        random.push(eatTolDraw);
        game.show<Form1>();
        advance(3000);
    }
    Form1& f() { return form1(); }
    void meal() { f().menu2.click(), advance(2800); }
};

std::vector<std::string> effectsAfter(const PetGame& t, std::int64_t from)
{
    std::vector<std::string> r;
    for (const SoundEvent& e : t.sound.events())
        if (e.kind == SoundEvent::Kind::Effect && e.atMs > from) r.push_back(e.file);
    return r;
}

}  // namespace

// A meal's energy: + 10 below 90, else exactly the 16-bit 100; a double stays a double.
TEST(Feeding, AMealRaisesEnergyAndCostsFiveDollars)
{
    struct Case {
        qb::Value energy;
        qb::Value expected;
    };
    const Case cases[] = {
        {85, qb::Value::integer(95)},  {90, qb::Value::integer(100)},   {95, qb::Value::integer(100)},
        {100.05, qb::Value::integer(100)}, {89.9, qb::Value(99.9)}, {49.7, qb::Value(59.7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy.str());
        CaredPet t;
        t.vars().Energy = c.energy;
        t.vars().Money = 3;
        t.meal();
        EXPECT_TRUE(t.vars().Energy.sameAs(c.expected)) << t.vars().Energy.str();
        EXPECT_TRUE(t.vars().Money.sameAs(qb::Value::integer(-2)));
        EXPECT_EQ(t.vars().Ate.str(), "1");
    }
}

// Four eating frames 700 ms apart; the meal comes with the fourth, and that frame stays.
TEST(Feeding, FourFramesAndTheMealOnTheFourth)
{
    CaredPet t;
    t.f().menu2.click();
    for (int frame = 1; frame <= 4; ++frame) {
        t.advance(700);
        EXPECT_EQ(t.petPicture(), "Eating" + std::to_string(frame) + ".bmp");
    }
    EXPECT_EQ(t.sound.countEffect("yum.wav"), 1);
    EXPECT_FALSE(t.f().Timer4.enabled());
    EXPECT_EQ(t.vars().Feed.str(), "5");
    t.advance(200);  // the check-up at 6000 shows him at rest
    EXPECT_EQ(t.petPicture(), "normal.bmp");
}

// With EatTol 2 the second meal starts the dropping sequence: Ate back to 0, a new
// EatTol drawn, eating frame 4 still shown, a sleep or an exercise begun during
// the meal stopped; a dropping lies 2500 ms later.
TEST(Droppings, TheMealThatCompletesEatTolStartsTheSequence)
{
    struct Case {
        const char* during;
        tk::Menu Form1::*command;
        tk::Timer Form1::*timer;
    };
    for (const Case& c : {Case{"sleep", &Form1::menu5, &Form1::Timer5}, Case{"exercise", &Form1::menu3, &Form1::Timer3}}) {
        SCOPED_TRACE(c.during);
        CaredPet t(0.0f);
        ASSERT_EQ(t.vars().EatTol.num(), 2);
        t.meal();
        EXPECT_EQ(t.vars().Ate.str(), "1");
        t.random.push(0.5f);  // the next EatTol: 3
        t.f().menu2.click();
        (t.f().*c.command).click();
        t.advance(2800);
        EXPECT_EQ(t.vars().Ate.str(), "0");
        EXPECT_TRUE(t.vars().EatTol.sameAs(qb::Value::single(3)));
        EXPECT_EQ(t.petPicture(), "Eating4.bmp");
        EXPECT_FALSE((t.f().*c.timer).enabled());
        EXPECT_TRUE(t.f().Timer10.enabled());

        const std::int64_t start = t.clock.nowMs();
        for (int frame = 1; frame <= 4; ++frame) {
            t.advance(500);
            EXPECT_EQ(t.petPicture(), "QuibboCrap" + std::to_string(frame) + ".bmp");
        }
        EXPECT_FALSE(t.f().Crapy[0].visible());
        t.advance(500);
        EXPECT_EQ(t.vars().Craps.str(), "1");
        EXPECT_EQ(effectsAfter(t, start), std::vector<std::string>{"poop.wav"});
        EXPECT_FALSE(t.f().Timer10.enabled());
        t.advance(1000);
        EXPECT_TRUE(t.f().Crapy[0].visible());
        EXPECT_EQ(t.petPicture(), "normal.bmp");
    }
}

// Exercise: the second picture first and silent, then the first with the sound.
TEST(Exercise, AlternatesPicturesWithTheSoundEveryOtherTick)
{
    CaredPet t;
    t.f().menu3.click();
    const std::int64_t start = t.clock.nowMs();
    t.advance(100);
    EXPECT_EQ(t.petPicture(), "Exercise2.bmp");
    EXPECT_TRUE(effectsAfter(t, start).empty());
    t.advance(100);
    EXPECT_EQ(t.petPicture(), "Exercise1.bmp");
    EXPECT_EQ(effectsAfter(t, start), std::vector<std::string>{"oo.wav"});
    t.advance(400);
    EXPECT_EQ(effectsAfter(t, start).size(), 3u);
    EXPECT_TRUE(t.vars().Energy.isNumber() && t.vars().Energy.type() == qb::Value::Type::Double);
    EXPECT_NEAR(t.vars().Energy.num(), 50 - 6 * 0.3, 1e-9);
}

// Strength grows by 1 a tick while below 100: it may pass 100 by less than a step.
TEST(Exercise, StrengthStopsGrowingPastOneHundred)
{
    for (const auto& [from, to] : std::vector<std::pair<double, double>>{{99.5, 100.5}, {100, 100}}) {
        CaredPet t;
        t.vars().Strength = from;
        t.f().menu3.click();
        t.advance(500);
        EXPECT_DOUBLE_EQ(t.vars().Strength.num(), to);
    }
}

// Spent energy ends the program at the next exercise tick, unless a check-up
// declares the pet dead first.
TEST(Exercise, SpentEnergyEndsTheProgramUnlessACheckUpComesFirst)
{
    CaredPet early;
    early.advance(700);  // 3700: the next exercise ticks fall at 3800 and 3900
    early.vars().Energy = 0.2;
    early.f().menu3.click();
    early.advance(200);
    EXPECT_TRUE(early.game.ended());
    EXPECT_LT(early.vars().Energy.num(), 0);

    CaredPet late;
    late.advance(850);  // 3850: the check-up at 4000 falls between the two ticks
    late.vars().Energy = 0.2;
    late.f().menu3.click();
    late.advance(300);
    EXPECT_FALSE(late.game.ended());
    EXPECT_EQ(late.f().DataLbl.caption(), "Reason of Death: No Energy");
    EXPECT_FALSE(late.f().Timer3.enabled());
}

// Sleep: frames 2, 3, 1, ..., the snore with every frame 1; values stop past 100.
TEST(Sleeping, SnoresEveryThirdTickAndRestsTheValues)
{
    CaredPet t;
    t.vars().Energy = 99.95;
    t.f().menu5.click();
    const std::int64_t start = t.clock.nowMs();
    std::string frames;
    for (int i = 0; i < 6; ++i) {
        t.advance(500);
        frames += t.petPicture().substr(5, 1);
    }
    EXPECT_EQ(frames, "231231");
    EXPECT_EQ(effectsAfter(t, start), (std::vector<std::string>{"sleep.wav", "sleep.wav"}));
    EXPECT_DOUBLE_EQ(t.vars().Energy.num(), 100.05);
    EXPECT_NEAR(t.vars().Strength.num(), 50.6, 1e-9);
}

// Exercise and sleep exclude each other; Feed stops both, though either may
// start again beside the meal.
TEST(Care, CommandsStopTheActivitiesTheyReplace)
{
    CaredPet t;
    Form1& f = t.f();
    f.menu3.click();
    f.menu5.click();
    EXPECT_FALSE(f.Timer3.enabled());
    EXPECT_TRUE(f.Timer5.enabled());
    f.menu2.click();
    EXPECT_FALSE(f.Timer5.enabled());
    f.menu3.click();
    EXPECT_TRUE(f.Timer3.enabled());
    EXPECT_FALSE(f.Timer5.enabled());
    f.menu2.click();
    EXPECT_FALSE(f.Timer3.enabled());
    f.menu5.click();
    EXPECT_TRUE(f.Timer4.enabled() && f.Timer5.enabled());
}

// Clicks on a dropping clean one each while the picture still shows, $5 apiece;
// a click with none left to clean is ignored, and hidden droppings take no click.
TEST(Droppings, EachCountedClickCleansOneForFiveDollars)
{
    CaredPet t;
    t.vars().Craps = 3;
    t.advance(1000);
    ASSERT_TRUE(t.f().Crapy[2].visible());
    for (int i = 0; i < 3; ++i) t.f().Crapy[0].click();
    EXPECT_EQ(t.vars().Craps.str(), "0");
    EXPECT_EQ(t.vars().Money.str(), "85");

    t.vars().Craps = 1;
    t.advance(1000);
    t.f().Crapy[0].click();
    t.f().Crapy[0].click();
    EXPECT_EQ(t.vars().Craps.str(), "0");
    EXPECT_EQ(t.vars().Money.str(), "80");

    t.advance(1000);
    ASSERT_FALSE(t.f().Crapy[0].visible());
    t.vars().Craps = 1;  // a new dropping, not shown before the next check-up
    t.f().clickAt(2700, 2500);  // where the hidden Crapy(0) lies
    EXPECT_EQ(t.vars().Craps.str(), "1");
    EXPECT_EQ(t.vars().Money.str(), "80");
}

// One clean of three: the next check-up hides the highest-numbered dropping.
TEST(Droppings, TheCheckUpHidesTheHighestAfterAClean)
{
    CaredPet t;
    t.vars().Craps = 3;
    t.advance(1000);
    t.f().Crapy[0].click();
    EXPECT_EQ(t.vars().Craps.str(), "2");
    t.advance(1000);
    EXPECT_TRUE(t.f().Crapy[0].visible());
    EXPECT_TRUE(t.f().Crapy[1].visible());
    EXPECT_FALSE(t.f().Crapy[2].visible());
}

// A fourth dropping reached in play kills the pet, the three pictures still shown.
TEST(Droppings, AFourthDroppingKillsThePet)
{
    CaredPet t(0.0f);
    t.vars().Craps = 3;
    t.vars().Ate = 1;
    t.f().menu2.click();
    t.advance(2800 + 2500 + 1000);
    EXPECT_EQ(t.vars().Craps.str(), "4");
    EXPECT_EQ(t.f().DataLbl.caption(), "Reason of Death: Fecal Contamanation");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.f().Crapy[i].visible());
}

// A dropping sequence under way at the death runs on: its frames and the death
// frames alternate, it still counts its dropping, and Game Over comes last.
TEST(Droppings, ASequenceUnderWayAtTheDeathRunsOn)
{
    CaredPet t(0.0f);
    t.vars().Ate = 1;
    t.f().menu2.click();
    t.advance(2800);
    ASSERT_TRUE(t.f().Timer10.enabled());
    t.vars().Money = 0;
    t.advance(200);  // the check-up at 6000 finds no money
    std::vector<std::string> pictures;
    for (int i = 0; i < 70; ++i) {
        t.advance(50);
        if (pictures.empty() || pictures.back() != t.petPicture()) pictures.push_back(t.petPicture());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"Eating4.bmp", "QuibboCrap1.bmp", "Death1.bmp", "QuibboCrap2.bmp",
                                                  "Death2.bmp", "QuibboCrap3.bmp", "Death3.bmp", "QuibboCrap4.bmp",
                                                  "Death4.bmp", "Death5.bmp", "GameOver.bmp"}));
    EXPECT_EQ(t.vars().Craps.str(), "1");
    EXPECT_EQ(t.sound.countEffect("poop.wav"), 1);
    t.advance(2000);
    EXPECT_FALSE(t.f().Crapy[0].visible());  // no check-up shows the new dropping
}
