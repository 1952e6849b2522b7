#include "school_game.h"

#include "pet/form1.h"

#include <gtest/gtest.h>

#include <algorithm>

using school::Form7;
using school::Form8;
using school::Form9;
using schooltest::kTickMs;
using schooltest::SchoolGame;

namespace {

int timesShown(const SchoolGame& t, const std::string& name)
{
    return static_cast<int>(std::count(t.view.shown().begin(), t.view.shown().end(), name));
}

}  // namespace

// The walk as the player meets it with frames of the layout's width: the
// meeting stops everything, and the third answer lets the pet walk on past the
// bully to the school.
TEST(Walk, MeetsTheBullyAtTick25AndArrivesAtTick67)
{
    SchoolGame t;
    t.game.show<Form7>();
    Form7& w = t.walk();
    t.advance(24 * kTickMs);
    EXPECT_EQ(w.Image2.left(), 1200);
    EXPECT_EQ(t.game.existing<Form8>(), nullptr);  // 1200 + 780 + 100 falls 20 short of 2100

    t.advance(kTickMs);
    ASSERT_NE(t.game.existing<Form8>(), nullptr);
    EXPECT_TRUE(t.game.existing<Form8>()->isShown());
    EXPECT_EQ(w.Image2.left(), 1250);
    EXPECT_EQ(t.shown(w.Image2), "RaceQuibbo1.bmp");
    EXPECT_TRUE(w.Image3.visible());
    EXPECT_EQ(w.vars().bull, 1);
    EXPECT_FALSE(w.Timer1.enabled() || w.Timer2.enabled() || w.Timer3.enabled());

    t.advance(5000);  // the bully waits for an answer; nothing moves meanwhile
    EXPECT_EQ(w.Image2.left(), 1250);

    t.answerTheBully(&Form8::Option3);
    EXPECT_EQ(t.game.existing<Form8>(), nullptr);
    EXPECT_FALSE(w.Image3.visible());
    t.advance(kTickMs);
    EXPECT_EQ(t.shown(w.Image2), "RaceQuibbo2.bmp");
    EXPECT_EQ(w.Image2.left(), 1300);

    t.advance(40 * kTickMs);  // tick 66: 3300 + 780 falls 15 short of 4095
    ASSERT_EQ(t.game.existing<Form7>(), &w);
    EXPECT_EQ(t.game.existing<Form9>(), nullptr);
    t.advance(kTickMs);
    EXPECT_EQ(t.game.existing<Form7>(), nullptr);
    ASSERT_NE(t.game.existing<Form9>(), nullptr);
    EXPECT_TRUE(t.game.existing<Form9>()->isShown());
    EXPECT_FALSE(t.game.ended());
    EXPECT_EQ(timesShown(t, "Form8"), 1);  // walking through the bully's place meets no one
}

// Both tests use the width of the frame just loaded: the meeting is strict,
// the arrival counts equality, and the meeting's tick runs the arrival test too.
TEST(Walk, FrameWidthsShiftTheMeetingAndTheArrival)
{
    struct Case {
        int widthPx;
        int meetingTick;
        int arrivalTick;
    };
    const Case cases[] = {
        {52, 25, 67},
        {50, 26, 67},  // at tick 25 the sum is exactly 2100
        {53, 25, 66},  // at tick 66 the right edge is exactly 4095
        {270, 1, 1},   // a frame so wide that the first step meets the bully and reaches the school
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthPx);
        SchoolGame t(c.widthPx);
        t.game.show<Form7>();
        int meeting = 0;
        int arrival = 0;
        for (int tick = 1; tick <= 100 && arrival == 0; ++tick) {
            t.advance(kTickMs);
            if (meeting == 0 && t.game.existing<Form8>()) meeting = tick;
            if (t.game.existing<Form9>())
                arrival = tick;
            else if (t.game.existing<Form8>())
                t.answerTheBully(&Form8::Option3);
        }
        EXPECT_EQ(meeting, c.meetingTick);
        EXPECT_EQ(arrival, c.arrivalTick);
        EXPECT_EQ(t.game.existing<Form7>(), nullptr);
    }
}

// The pet walks in front of the school, the bully stands in front of the pet,
// and the sun's rays lie over the sun.
TEST(Walk, LayoutStacksTheBullyOverThePetOverTheSchool)
{
    SchoolGame t;
    Form7& w = t.walk();
    const std::vector<tk::Drawn*> order = w.drawnBackToFront();
    const auto at = [&](const tk::Drawn& d) { return std::find(order.begin(), order.end(), &d) - order.begin(); };
    EXPECT_EQ(at(w.Image1), 0);
    EXPECT_GT(at(w.Image2), at(w.Image1));
    EXPECT_GT(at(w.Image3), at(w.Image2));
    EXPECT_GT(at(w.Line2), at(w.Shape2));
    EXPECT_EQ(at(w.Line4), static_cast<long>(order.size()) - 1);
    EXPECT_EQ(w.Image2.width(), 780);
    EXPECT_EQ(w.Image3.height(), 750);
    EXPECT_EQ(w.Image1.width(), 2640);  // the school keeps its size, stretched
}

// Goto School in the main window's menu starts the walk and leaves the pet's
// window for good, with the program still running.
TEST(Walk, GotoSchoolOpensTheWalkAndClosesTheMainWindow)
{
    SchoolGame t;
    t.game.registerWindow<Form7>();
    t.game.show<pet::Form1>();
    pet::Form1& main = t.game.window<pet::Form1>();
    main.menu1.setEnabled(true);
    main.gotoschool.click();
    EXPECT_EQ(t.game.existing<pet::Form1>(), nullptr);
    ASSERT_NE(t.game.existing<Form7>(), nullptr);
    EXPECT_TRUE(t.walk().isShown());
    EXPECT_FALSE(t.game.ended());
    t.advance(kTickMs);
    EXPECT_EQ(t.walk().Image2.left(), 50);
}
