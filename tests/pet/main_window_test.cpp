#include "pet_game.h"

#include "killing/form2_vars.h"
#include "pet/form3.h"
#include "pet/main_window_size.h"

#include <gtest/gtest.h>

#include <map>

using pet::Form1;
using pet::MainTitle;
using pettest::PetGame;

namespace {
inline constexpr char kForm6[] = "Form6";
inline constexpr char kKeeper[] = "Keeper";
using SpaceWar = pettest::Stand<kForm6>;
using Keeper = pettest::Stand<kKeeper>;  // keeps the program running while the main window closes
}  // namespace

// Without a click the title stays five seconds, then gives way to the main window.
TEST(MainTitle, OpensTheMainWindowAfterFiveSeconds)
{
    PetGame t;
    t.game.show<MainTitle>();
    t.advance(4999);
    EXPECT_EQ(t.game.existing<Form1>(), nullptr);
    t.advance(1);
    ASSERT_NE(t.game.existing<Form1>(), nullptr);
    EXPECT_TRUE(t.form1().isShown());
    EXPECT_EQ(t.game.existing<MainTitle>(), nullptr);
}

// A click opens the main window at once, and the title's timer never fires after.
TEST(MainTitle, AClickOpensTheMainWindowAtOnce)
{
    PetGame t;
    t.game.show<MainTitle>();
    t.advance(1200);
    t.game.window<MainTitle>().clickAt(3000, 3000);
    ASSERT_NE(t.game.existing<Form1>(), nullptr);
    EXPECT_EQ(t.game.existing<MainTitle>(), nullptr);
    t.advance(10000);
    EXPECT_EQ(t.random.reseeds(), 1);  // the main window loaded once
    EXPECT_EQ(t.view.shown(), (std::vector<std::string>{"MainTitle", "Form1"}));
}

// The load handler's values and their types: 16-bit starting values, single draws.
TEST(Form1, LoadSetsThePetsStartingValues)
{
    PetGame t;
    t.random.push(0.55f);
    t.random.push(0.7f);
    t.game.show<Form1>();
    const pet::Form1Vars& v = t.vars();
    EXPECT_TRUE(v.Strength.sameAs(qb::Value::integer(50)));
    EXPECT_TRUE(v.Energy.sameAs(qb::Value::integer(50)));
    EXPECT_TRUE(v.Money.sameAs(qb::Value::integer(100)));
    EXPECT_TRUE(t.game.vars<killing::Form2Vars>().Speed.sameAs(qb::Value::integer(100)));
    EXPECT_TRUE(v.WhenDeath.sameAs(qb::Value::single(15)));
    EXPECT_TRUE(v.EatTol.sameAs(qb::Value::single(4)));
    EXPECT_EQ(t.random.calls(), "sdd");  // seeded once, before the two draws
    EXPECT_TRUE(v.Ate.isEmpty());
    EXPECT_TRUE(v.Craps.isEmpty());
}

// The draws' edges: every r in [0, 1) maps into 10..19 and 2..4.
TEST(Form1, AgeOfDeathAndMealsPerDroppingStayInTheirRanges)
{
    struct Case {
        float r;
        int whenDeath;
        int eatTol;
    };
    const Case cases[] = {
        {0.0f, 10, 2},
        {0.0999999f, 10, 2},
        {0.1f, 11, 2},
        {0.33333331f, 13, 2},
        {0.33333334f, 13, 3},
        {0.6666666f, 16, 2 + 1},
        {0.6666667f, 16, 4},
        {0.99999994f, 19, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        PetGame t;
        t.random.push(c.r);
        t.random.push(c.r);
        t.form1();
        EXPECT_EQ(t.vars().WhenDeath.num(), c.whenDeath);
        EXPECT_EQ(t.vars().EatTol.num(), c.eatTol);
    }
}

// Over many loads each age of death and each meal count comes up about equally
// often (a fixed sequence, so the test cannot flake).
TEST(Form1, EveryAgeOfDeathAndMealCountIsEquallyLikely)
{
    PetGame t;
    t.game.show<Keeper>();
    std::map<int, int> ages, meals;
    constexpr int kLoads = 3000;
    for (int i = 0; i < kLoads; ++i) {
        Form1& f = t.form1();
        ++ages[static_cast<int>(t.vars().WhenDeath.num())];
        ++meals[static_cast<int>(t.vars().EatTol.num())];
        t.game.dispatch([&] { f.close(); });
    }
    ASSERT_EQ(ages.size(), 10u);
    EXPECT_EQ(ages.begin()->first, 10);
    for (const auto& [age, n] : ages) EXPECT_NEAR(n, kLoads / 10, 60) << "age " << age;
    ASSERT_EQ(meals.size(), 3u);
    EXPECT_EQ(meals.begin()->first, 2);
    for (const auto& [meal, n] : meals) EXPECT_NEAR(n, kLoads / 3, 90) << "meals " << meal;
}

// The window-level variables outlive a close; a later load starts from the layout
// and sets only its five values.
TEST(Form1, VariablesOutliveACloseAndALaterLoad)
{
    PetGame t;
    t.game.show<Keeper>();
    t.game.show<Form1>();
    pet::Form1Vars& v = t.vars();
    v.Feed = 3;
    v.Craps = 2;
    v.Birth = 6;
    v.Money = 7;
    t.form1().Age.setCaption("5");
    t.form1().menu1.setEnabled(true);
    t.game.dispatch([&] { t.form1().close(); });
    ASSERT_EQ(t.game.existing<Form1>(), nullptr);

    v.Energy = 3;  // writing a variable builds nothing
    EXPECT_EQ(t.game.existing<Form1>(), nullptr);

    Form1& again = t.form1();
    EXPECT_EQ(v.Feed.str(), "3");
    EXPECT_EQ(v.Craps.str(), "2");
    EXPECT_EQ(v.Birth.str(), "6");
    EXPECT_EQ(v.Money.str(), "100");
    EXPECT_EQ(v.Energy.str(), "50");
    EXPECT_EQ(again.Age.caption(), "0");
    EXPECT_FALSE(again.menu1.enabled());
    EXPECT_TRUE(again.Timer6.running() && again.Timer7.running() && again.Timer8.running());
}

// The pet cannot be cared for before he is born; the red ground opens Space War even then.
TEST(Form1, FirstShownWithTheMenuGreyedAndTheBackgroundOpeningSpaceWar)
{
    PetGame t;
    t.game.registerWindow<SpaceWar>();
    t.game.show<Form1>();
    Form1& f = t.form1();
    EXPECT_FALSE(f.menu1.enabled());
    f.menu6.click();
    EXPECT_EQ(t.game.existing<pet::Form3>(), nullptr);

    f.clickAt(6000, 300);       // the red ground
    f.clickAt(3200, 250);       // the lamp takes no click of its own
    f.clickAt(2500, 1500);      // the casing is an image: no background click
    EXPECT_NE(t.game.existing<SpaceWar>(), nullptr);
    EXPECT_EQ(std::count(t.view.shown().begin(), t.view.shown().end(), "Form6"), 2);

    f.menu1.setEnabled(true);
    f.menu6.click();
    f.menu6.click();  // a second choice brings the one window to the front
    EXPECT_NE(t.game.existing<pet::Form3>(), nullptr);
    EXPECT_EQ(std::count(t.view.shown().begin(), t.view.shown().end(), "Form3"), 2);
    f.menuspace.click();
    EXPECT_EQ(std::count(t.view.shown().begin(), t.view.shown().end(), "Form6"), 3);
}

// The layout the other windows rely on: the outer size and the stacking.
TEST(Form1, LayoutMatchesTheDevice)
{
    PetGame t;
    Form1& f = t.form1();
    EXPECT_EQ(f.width(), 6720);
    EXPECT_EQ(f.height(), 4950);
    EXPECT_EQ(f.Image1.width(), 2460);
    EXPECT_EQ(f.Image1.height(), 1890);
    EXPECT_EQ(f.Shape1.fillColor(), qb::colors::white);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.Crapy[i].visible());

    const std::vector<tk::Drawn*> order = f.drawnBackToFront();
    const auto at = [&](const tk::Drawn& d) { return std::find(order.begin(), order.end(), &d) - order.begin(); };
    EXPECT_LT(at(f.Image1), at(f.Image2));   // the pet on the casing's screen
    EXPECT_LT(at(f.Shape2), at(f.Crapy[0]));  // the droppings on the floor strip
    EXPECT_GT(at(f.Crapy[2]), at(f.Crapy[1]));
    EXPECT_GT(at(f.Crapy[1]), at(f.DataLbl));
}

// Goto School leaves the main window for good, once the school day is part of the game.
TEST(Form1, GotoSchoolClosesTheMainWindowOnlyWhenTheWalkOpens)
{
    static constexpr char kForm7[] = "Form7";
    PetGame t;
    t.game.show<Form1>();
    t.form1().menu1.setEnabled(true);
    t.form1().gotoschool.click();
    EXPECT_NE(t.game.existing<Form1>(), nullptr);

    t.game.registerWindow<pettest::Stand<kForm7>>();
    t.form1().gotoschool.click();
    EXPECT_EQ(t.game.existing<Form1>(), nullptr);
    EXPECT_FALSE(t.game.ended());
}

// The main window's timers go with it; with no other window the game ends.
TEST(Form1, ClosingTheMainWindowStopsItsTimersAndEndsALoneGame)
{
    PetGame kept;
    kept.game.show<Form1>();
    kept.game.show<Keeper>();
    kept.advance(1000);
    ASSERT_EQ(kept.vars().Birth.str(), "2");
    kept.form1().closeByPlayer();
    kept.advance(5000);
    EXPECT_EQ(kept.vars().Birth.str(), "2");  // the birth's timer ticks no more
    EXPECT_FALSE(kept.game.ended());

    PetGame lone;
    lone.game.show<Form1>();
    lone.form1().closeByPlayer();
    EXPECT_TRUE(lone.game.ended());
}

// The playing field of other windows: a closed main window must not be built
// again for it (a new one resets the pet), and an open one is read as it is.
TEST(MainWindowSize, FromTheLayoutWhileClosedAndFromTheWindowWhileOpen)
{
    PetGame t;
    const auto size = [&] {
        const tk::Size s = pet::mainWindowSize(t.game);
        return std::pair(s.width, s.height);
    };
    EXPECT_EQ(size(), std::pair(6720.0, 4950.0));
    EXPECT_EQ(t.game.existing<Form1>(), nullptr);
    EXPECT_TRUE(t.vars().Money.isEmpty());

    t.game.show<Form1>();
    EXPECT_EQ(size(), std::pair(6720.0, 4950.0));
    t.game.dispatch([&] { t.form1().setHeight(6000); });
    EXPECT_EQ(size(), std::pair(6720.0, 6000.0));

    t.game.show<Keeper>();
    t.form1().closeByPlayer();
    EXPECT_EQ(size(), std::pair(6720.0, 4950.0));
    EXPECT_EQ(t.game.existing<Form1>(), nullptr);
}
