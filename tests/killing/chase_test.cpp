#include "killing_game.h"

#include <gtest/gtest.h>

using killingtest::KillingGame;

namespace {

constexpr int kTick = 55;  // the chase's 10 ms, at the toolkit's resolution

struct Step {
    double from;
    double target;
    double to;
};

// Speed 100. A step that overshoots is taken back, so the pet rests within
// Speed of the target.
constexpr Step kSteps[] = {
    {1000, 1250, 1100},  // before by more than Speed
    {1000, 1100, 1100},  // before by exactly Speed: lands on it
    {1000, 1050, 1000},  // before by less: steps and steps back
    {1000, 700, 900},    // past it
    {1000, 950, 900},    // past by less: crosses it and stays before it
    {1000, 1000, 1000},  // on it
};

}  // namespace

// Each axis on its own, the other kept far from its target so no new one is drawn.
TEST(Chase, OneTickStepsTowardTheTargetOnEachAxis)
{
    for (const Step& s : kSteps) {
        for (const bool horizontal : {true, false}) {
            KillingGame t;
            killing::Form2& f = t.openKill();
            f.Image1.move({horizontal ? s.from : 0, horizontal ? 0 : s.from, 780, 675});
            t.kvars().GoingX = horizontal ? qb::Value(s.target) : qb::Value(3000);
            t.kvars().GoingY = horizontal ? qb::Value(3000) : qb::Value(s.target);
            t.advance(kTick);
            EXPECT_EQ(horizontal ? f.Image1.left() : f.Image1.top(), s.to)
                << (horizontal ? "left" : "top") << " from " << s.from << " toward " << s.target;
            EXPECT_EQ(horizontal ? f.Image1.top() : f.Image1.left(), 100);
        }
    }
}

// The targets cover the main window's outer size, 6720 x 4950, and the next one
// comes only once the pet is strictly within Speed of the last on both axes.
TEST(Chase, ANewTargetOnlyStrictlyWithinSpeedOnBothAxes)
{
    struct Case {
        double targetX, targetY;
        bool drawsNew;
    };
    for (const Case c : {Case{1050, 950, true}, Case{1100, 1050, false}, Case{1050, 900, false}}) {
        KillingGame t;
        killing::Form2& f = t.openKill();
        f.Image1.move({1000, 1000, 780, 675});
        t.kvars().GoingX = c.targetX;
        t.kvars().GoingY = c.targetY;
        t.random.push(0.5f);
        t.random.push(0.999f);
        const int reseeds = t.random.reseeds();
        t.advance(kTick);
        EXPECT_EQ(t.random.reseeds(), reseeds + 1);
        if (c.drawsNew) {
            EXPECT_EQ(t.kvars().GoingX, 3360);
            EXPECT_EQ(t.kvars().GoingY, 4945);
            EXPECT_EQ(f.Image1.left(), 1100);  // already heading for the new target
            EXPECT_EQ(f.Image1.top(), 1100);
        } else {
            EXPECT_EQ(t.kvars().GoingX, c.targetX) << c.targetX << ", " << c.targetY;
            EXPECT_EQ(t.kvars().GoingY, c.targetY);
        }
    }
}

// The pet may run out of sight, and a click there on the ground is a miss.
TEST(Chase, TargetsBeyondTheWindowTakeThePetOutOfSight)
{
    KillingGame t;
    t.random.push(0.99f);  // GoingX 6652, past the client width of 6180
    t.random.push(0.5f);
    killing::Form2& f = t.openKill();
    t.advance(55 * kTick);
    EXPECT_GT(f.Image1.left(), f.client().width);
    f.clickAt(1500, 1700);  // where the pet stood at first
    EXPECT_EQ(t.kvars().Missed, 1);
}
