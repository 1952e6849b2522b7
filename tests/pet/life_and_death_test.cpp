#include "pet_game.h"

#include "pet/death.h"

#include <gtest/gtest.h>

using pet::Form1;
using pettest::PetGame;
using tk::testing::SoundEvent;

namespace {

// A pet past his birth, his menu open, the check-up's next tick 1000 ms away.
struct BornPet : PetGame {
    BornPet()
    {
        random.push(0.95f);  // WhenDeath 19
        random.push(0.0f);   // EatTol 2
        game.show<Form1>();
        advance(3000);
    }
    Form1& f() { return form1(); }
};

std::vector<std::int64_t> beepTimes(const PetGame& t)
{
    std::vector<std::int64_t> r;
    for (const SoundEvent& e : t.sound.events())
        if (e.kind == SoundEvent::Kind::Effect && e.file == "beep.wav") r.push_back(e.atMs);
    return r;
}

}  // namespace

// The birth: five frames 500 ms apart, the menu opening at 3000 ms, then the
// resting picture from the check-up's next tick.
TEST(Birth, FiveFramesThenTheMenuThenTheRestingPicture)
{
    PetGame t;
    t.game.show<Form1>();
    EXPECT_EQ(t.petPicture(), "(layout picture)");
    for (int frame = 1; frame <= 5; ++frame) {
        t.advance(500);
        EXPECT_EQ(t.petPicture(), "Born" + std::to_string(frame) + ".bmp");
        EXPECT_FALSE(t.form1().menu1.enabled());
    }
    t.advance(499);
    EXPECT_FALSE(t.form1().menu1.enabled());
    t.advance(1);
    EXPECT_TRUE(t.form1().menu1.enabled());
    EXPECT_EQ(t.petPicture(), "Born5.bmp");
    t.advance(1000);
    EXPECT_EQ(t.petPicture(), "normal.bmp");
}

// Birth is never reset: a main window built again opens its menu at its first tick.
TEST(Birth, ALaterLoadEndsTheBirthAtOnce)
{
    PetGame t;
    t.vars().Birth = 6;
    t.game.show<Form1>();
    t.advance(500);
    EXPECT_TRUE(t.form1().menu1.enabled());
    EXPECT_EQ(t.petPicture(), "(layout picture)");
}

TEST(Ageing, AYearAMinuteUntilTheAgeOfDeath)
{
    PetGame t;
    t.random.push(0.0f);  // WhenDeath 10
    t.game.show<Form1>();
    t.advance(9 * 60000);
    EXPECT_EQ(t.form1().Age.caption(), "9");
    EXPECT_TRUE(t.form1().DataLbl.caption().empty());
    t.advance(60000);
    EXPECT_EQ(t.form1().Age.caption(), "10");
    EXPECT_EQ(t.form1().DataLbl.caption(), "Reason of Death: Age");
    EXPECT_FALSE(t.form1().menu1.enabled());
    t.advance(10 * 60000);
    EXPECT_EQ(t.form1().Age.caption(), "10");  // the age is frozen
}

// Equality is the only test: an age loaded at or past the age of death never
// matches again; one below it dies at the next tick.
TEST(Ageing, ALoadedAgeCountsOnFromWhereItStands)
{
    struct Case {
        const char* loaded;
        bool dies;
    };
    for (const Case c : {Case{"19", false}, Case{"25", false}, Case{"18", true}}) {
        SCOPED_TRACE(c.loaded);
        BornPet t;  // WhenDeath 19
        t.f().Age.setCaption(c.loaded);
        t.advance(57000);
        EXPECT_EQ(t.f().DataLbl.caption(), c.dies ? "Reason of Death: Age" : "");
    }
}

// After a load of an empty save the age is no number; the tick must not fail.
TEST(Ageing, AnAgeThatIsNotANumberCountsFromZero)
{
    BornPet t;
    t.f().Age.setCaption("");
    t.advance(57000);
    EXPECT_EQ(t.f().Age.caption(), "1");
    EXPECT_FALSE(t.game.ended());
}

// Each cause of death and its reason; where causes meet on one tick, the
// caption written last stays.
TEST(CheckUp, EveryCauseOfDeathWritesItsReason)
{
    struct Case {
        const char* what;
        qb::Value money, energy, strength, craps;
        const char* reason;
    };
    const Case cases[] = {
        {"no money", 0, 15, 10, {}, "Reason of Death: No Funding"},
        {"debt", -2, 50, 50, {}, "Reason of Death: No Funding"},
        {"no energy", 50, -0.1, 50, {}, "Reason of Death: No Energy"},
        {"no strength", 50, 50, 0, {}, "Reason of Death: No Strength"},
        {"energy and strength", 50, 0, 0, {}, "Reason of Death: No Strength"},
        {"all three empty", {}, {}, {}, {}, "Reason of Death: No Strength"},
        {"four droppings", 50, 50, 50, 4, "Reason of Death: Fecal Contamanation"},
        {"droppings and money", 0, 50, 50, 4, "Reason of Death: Fecal Contamanation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BornPet t;
        t.vars().Money = c.money;
        t.vars().Energy = c.energy;
        t.vars().Strength = c.strength;
        t.vars().Craps = c.craps;
        for (tk::Timer* underWay : {&t.f().Timer4, &t.f().Timer5}) {  // a meal and a sleep
            underWay->setInterval(0);  // enabled, but no ticks of their own
            underWay->setEnabled(true);
        }
        t.advance(1000);
        EXPECT_EQ(t.f().DataLbl.caption(), c.reason);
        EXPECT_FALSE(t.f().menu1.enabled());
        for (tk::Timer* stopped : {&t.f().Timer2, &t.f().Timer4, &t.f().Timer5})
            EXPECT_FALSE(stopped->enabled()) << stopped->name();
        EXPECT_TRUE(t.f().Timer9.enabled());
    }
}

// The death sequence: frames 1 to 5, then Game Over, 500 ms apart; the age, the
// droppings shown and the menu stay as they were.
TEST(DeathSequence, PlaysFiveFramesThenGameOverAndFreezesThePet)
{
    BornPet t;
    t.vars().Craps = 2;
    t.advance(1000);
    t.vars().Money = 0;
    t.advance(1000);  // the check-up at 5000 finds no money
    ASSERT_EQ(t.f().DataLbl.caption(), "Reason of Death: No Funding");
    for (int frame = 1; frame <= 5; ++frame) {
        t.advance(500);
        EXPECT_EQ(t.petPicture(), "Death" + std::to_string(frame) + ".bmp");
    }
    t.advance(500);
    EXPECT_EQ(t.petPicture(), "GameOver.bmp");
    EXPECT_FALSE(t.f().Timer9.enabled());

    t.vars().Craps = 0;
    t.advance(5 * 60000);
    EXPECT_EQ(t.petPicture(), "GameOver.bmp");
    EXPECT_EQ(t.f().Age.caption(), "0");
    EXPECT_TRUE(t.f().Crapy[0].visible() && t.f().Crapy[1].visible());
    EXPECT_FALSE(t.f().menu1.enabled());
}

// Death is never reset: an execution after a finished sequence shows Game Over
// at the next tick, with its own reason below it.
TEST(DeathSequence, ASecondDeathShowsGameOverAtTheNextTick)
{
    BornPet t;
    t.vars().Energy = 0;
    t.advance(1000 + 3000);
    ASSERT_EQ(t.petPicture(), "GameOver.bmp");
    t.f().Image2.loadPicture("c:\\quibboimg\\normal.bmp");

    t.game.dispatch([&] {
        pet::StartDeathSequence(t.game);
        t.f().DataLbl.setCaption("Reason of Death: Execution");
    });
    t.advance(500);
    EXPECT_EQ(t.petPicture(), "GameOver.bmp");
    EXPECT_FALSE(t.f().Timer9.enabled());
    EXPECT_EQ(t.f().DataLbl.caption(), "Reason of Death: Execution");
}

// The routine reaches the main window through its slot: a closed one is built
// anew, with its load, and the routine acts on it.
TEST(DeathSequence, AClosedMainWindowIsBuiltAgainFirst)
{
    static constexpr char kForm2[] = "Form2";
    BornPet t;
    t.game.show<pettest::Stand<kForm2>>();
    t.game.dispatch([&] { t.f().close(); });
    ASSERT_EQ(t.game.existing<Form1>(), nullptr);

    t.game.dispatch([&] { pet::StartDeathSequence(t.game); });
    ASSERT_NE(t.game.existing<Form1>(), nullptr);
    EXPECT_EQ(t.random.reseeds(), 2);
    EXPECT_FALSE(t.f().isShown());
    EXPECT_FALSE(t.f().menu1.enabled());
    EXPECT_FALSE(t.f().Timer8.enabled());
    EXPECT_TRUE(t.f().Timer9.enabled());
}

// Money 20 satisfies neither warning test; 19 starts the blink within a second,
// with a beep and a colour change every 500 ms; 21 stops it, the lamp keeping
// its last colour. Energy and strength meet the same two bounds.
TEST(Warning, BlinksBelowTwentyAndStopsAboveIt)
{
    for (qb::Value pet::Form1Vars::*value : {&pet::Form1Vars::Energy, &pet::Form1Vars::Strength}) {
        BornPet t;
        t.vars().*value = 20;
        t.advance(1000);
        EXPECT_FALSE(t.f().Timer2.enabled());
        t.vars().*value = 19;
        t.advance(1000);
        EXPECT_TRUE(t.f().Timer2.enabled());
        t.vars().*value = 20;
        t.advance(1000);
        EXPECT_TRUE(t.f().Timer2.enabled());
        t.vars().*value = 21;
        t.advance(1000);
        EXPECT_FALSE(t.f().Timer2.enabled());
    }

    BornPet t;
    t.vars().Money = 20;
    t.advance(5000);
    EXPECT_FALSE(t.f().Timer2.enabled());

    t.vars().Money = 19;
    t.advance(1000);  // check-up at 9000
    EXPECT_TRUE(t.f().Timer2.enabled());
    t.vars().Money = 20;
    t.advance(1000);
    EXPECT_TRUE(t.f().Timer2.enabled());  // 20 does not stop it either
    EXPECT_EQ(beepTimes(t), (std::vector<std::int64_t>{9500, 10000}));
    EXPECT_EQ(t.f().Shape1.fillColor(), qb::colors::white);

    t.advance(500);
    EXPECT_EQ(t.f().Shape1.fillColor(), qb::colors::red);
    t.vars().Money = 21;
    t.advance(500);  // check-up at 11000 stops it before the blink due then
    EXPECT_FALSE(t.f().Timer2.enabled());
    EXPECT_EQ(beepTimes(t).size(), 3u);
    EXPECT_EQ(t.f().Shape1.fillColor(), qb::colors::red);
}

// A death stops the blink for good, the lamp staying in its last colour.
TEST(Warning, ADeathStopsTheBlink)
{
    BornPet t;
    t.vars().Energy = 10;
    t.advance(1500);
    ASSERT_EQ(t.f().Shape1.fillColor(), qb::colors::red);
    t.vars().Money = 0;
    t.advance(500);
    EXPECT_EQ(t.f().DataLbl.caption(), "Reason of Death: No Funding");
    t.advance(5000);
    EXPECT_EQ(t.f().Shape1.fillColor(), qb::colors::red);
    EXPECT_EQ(beepTimes(t).size(), 1u);
}

// The check-up shows exactly the first Craps droppings; at four it leaves them.
TEST(CheckUp, ShowsTheDroppingsThatLie)
{
    BornPet t;
    const auto shown = [&] {
        std::string s;
        for (int i = 0; i < 3; ++i) s += t.f().Crapy[i].visible() ? '1' : '0';
        return s;
    };
    for (const auto& [craps, expected] : std::vector<std::pair<qb::Value, std::string>>{
             {3, "111"}, {1, "100"}, {qb::Value(), "000"}, {2, "110"}, {4, "110"}}) {
        t.vars().Craps = craps;
        t.advance(1000);
        EXPECT_EQ(shown(), expected) << craps.str();
    }
}

// The win opens the ending once money exceeds 1000, and the main window closes.
TEST(CheckUp, MoneyAboveAThousandWins)
{
    static constexpr char kYouWin[] = "YouWin";
    BornPet t;
    t.game.registerWindow<pettest::Stand<kYouWin>>();
    t.vars().Money = 1000;
    t.advance(1000);
    EXPECT_NE(t.game.existing<Form1>(), nullptr);
    t.vars().Money = 1001;
    t.vars().Energy = 0;  // a death on the same tick: the win still comes
    t.advance(1000);
    EXPECT_EQ(t.game.existing<Form1>(), nullptr);
    EXPECT_NE(t.game.existing<pettest::Stand<kYouWin>>(), nullptr);
}

// The resting picture waits while the pet is busy and follows within a second.
TEST(CheckUp, TheRestingPictureWaitsForEveryActivity)
{
    BornPet t;
    t.f().Image2.loadPicture("c:\\quibboimg\\Eating4.bmp");
    for (tk::Timer* busy : {&t.f().Timer3, &t.f().Timer4, &t.f().Timer5, &t.f().Timer10}) {
        busy->setInterval(0);  // enabled, but no ticks of its own
        busy->setEnabled(true);
        t.advance(1000);
        EXPECT_EQ(t.petPicture(), "Eating4.bmp") << busy->name();
        busy->setEnabled(false);
    }
    t.advance(1000);
    EXPECT_EQ(t.petPicture(), "normal.bmp");
}
