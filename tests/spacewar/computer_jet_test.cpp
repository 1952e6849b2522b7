#include "duel_game.h"

#include <gtest/gtest.h>

using spacewartest::DuelGame;

namespace {

constexpr qb::Twips kLeft = 4395, kTop = 1320;  // the computer's jet as laid out
constexpr qb::Twips kFar = 3000;                 // keeps the other axis from being near

// The place of the computer's jet on one axis after each of four ticks, with
// the target d twips away on that axis (negative: above or left of it).
std::vector<qb::Twips> flight(bool vertical, qb::Twips d)
{
    DuelGame t;
    t.vars().GoingX = qb::Value::single(static_cast<float>(vertical ? kLeft - kFar : kLeft + d));
    t.vars().GoingY = qb::Value::single(static_cast<float>(vertical ? kTop + d : kTop + kFar));
    std::vector<qb::Twips> r;
    for (int i = 0; i < 4; ++i) {
        t.tick();
        r.push_back(vertical ? t.f().Image2.top() - kTop : t.f().Image2.left() - kLeft);
    }
    return r;
}

}  // namespace

// 100 a tick toward the target, but one less than a step above or left of the
// jet is out of reach (there and back in one tick), while one below or right of
// it is overshot once.
TEST(SpaceWarComputer, FliesTowardItsTargetOneStepAtATime)
{
    struct Case {
        qb::Twips d;
        std::vector<qb::Twips> places;
    };
    const Case cases[] = {
        {250, {100, 200, 300, 300}},   // 50 past it, then still
        {-50, {0, 0, 0, 0}},
        {-100, {-100, -100, -100, -100}},
        {0, {0, 0, 0, 0}},
        {-250, {-100, -200, -200, -200}},
    };
    for (const bool vertical : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(vertical ? "top, " : "left, ") + std::to_string(c.d));
            EXPECT_EQ(flight(vertical, c.d), c.places);
        }
    }
}

// A new target is drawn only in a tick that ends near on both axes, from the
// current size of the window.
TEST(SpaceWarComputer, DrawsANewTargetOnlyWhenNearOnBothAxes)
{
    DuelGame t;
    spacewar::Form6& f = t.f();
    t.vars().GoingX = qb::Value::single(kLeft);
    t.vars().GoingY = qb::Value::single(kTop + 250);
    f.resizeByPlayer(7605, 4500);  // W 7725, H 4905
    t.random.push(0.0f);  // tick 1: the fire draw
    t.random.push(0.5f);  // tick 2: the new target
    t.random.push(0.5f);
    t.tick();
    EXPECT_EQ(t.vars().GoingX.num(), kLeft);  // near across, not yet down
    EXPECT_EQ(t.vars().GoingY.num(), kTop + 250);
    t.tick();
    EXPECT_EQ(f.Image2.top(), kTop + 200);
    EXPECT_TRUE(t.vars().GoingX.sameAs(qb::Value::single(1931 + 3862.5f)));
    EXPECT_TRUE(t.vars().GoingY.sameAs(qb::Value::single(2452)));
}
