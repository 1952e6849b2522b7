#include "pet_game.h"

#include "pet/form3.h"

#include <gtest/gtest.h>

using pet::Form3;
using pettest::PetGame;
using qb::Value;

// The figures: the whole part of each value, an ASCII minus, "%" and "$".
TEST(Stats, ShowsTheWholePartOfEachValue)
{
    struct Case {
        Value energy, strength, money;
        const char *energyText, *strengthText, *moneyText;
    };
    const Case cases[] = {
        {47.9, 100.05, -2, "47%", "100%", "$-2"},
        {-0.1, 50, 250, "-1%", "50%", "$250"},
        {Value(), Value(), Value(), "0%", "0%", "$0"},
        {Value::single(99.99f), 3, Value::longInt(40000), "99%", "3%", "$40000"},
    };
    for (const Case& c : cases) {
        PetGame t;
        t.vars().Energy = c.energy;
        t.vars().Strength = c.strength;
        t.vars().Money = c.money;
        t.game.show<Form3>();
        t.advance(100);
        Form3& s = t.game.window<Form3>();
        EXPECT_EQ(s.EnergyLbl.caption(), c.energyText);
        EXPECT_EQ(s.StrengthLbl.caption(), c.strengthText);
        EXPECT_EQ(s.MoneyLbl.caption(), c.moneyText);
    }
}

// Before the first tick each figure shows its layout caption; ten ticks a second
// follow the values; OK closes the window; it never builds the main window.
TEST(Stats, RefreshesTenTimesASecondUntilOK)
{
    PetGame t;
    t.game.show<pet::MainTitle>();  // keeps the program running while the Stats window closes
    t.vars().Money = 100;
    t.game.show<Form3>();
    Form3& s = t.game.window<Form3>();
    EXPECT_EQ(s.MoneyLbl.caption(), "0");
    t.advance(99);
    EXPECT_EQ(s.MoneyLbl.caption(), "0");
    t.advance(1);
    EXPECT_EQ(s.MoneyLbl.caption(), "$100");
    t.vars().Money = 95;
    t.advance(100);
    EXPECT_EQ(s.MoneyLbl.caption(), "$95");
    s.Command1.click();
    EXPECT_EQ(t.game.existing<Form3>(), nullptr);
    t.game.show<Form3>();
    EXPECT_EQ(t.game.window<Form3>().MoneyLbl.caption(), "0");
}

// With the main window gone the window keeps showing the pet's last values.
TEST(Stats, GoesOnAfterTheMainWindowCloses)
{
    PetGame t;
    t.game.show<pet::Form1>();
    t.advance(3000);
    t.form1().menu6.click();
    t.vars().Energy = 62.5;
    t.game.dispatch([&] { t.form1().close(); });
    t.advance(500);
    EXPECT_EQ(t.game.window<Form3>().EnergyLbl.caption(), "62%");
    EXPECT_EQ(t.game.existing<pet::Form1>(), nullptr);
    EXPECT_EQ(t.game.window<Form3>().caption(), "Stats");
}
