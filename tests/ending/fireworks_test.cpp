#include "ending_game.h"

#include "pet/form1.h"

#include <gtest/gtest.h>

using endingtest::EndingGame;
using endingtest::kTick;
using ending::Fireworks;

namespace {

// The window past its explosion: the figure stands, the launcher is on.
struct Exploded : EndingGame {
    Exploded()
    {
        youWin().show();
        youWin().Image1.click();
        advance(2000);
    }
};

}  // namespace

// Ten launches from the figure's corner as it shrinks, then it vanishes with a
// sound in the eleventh tick; the main window is never built for the field.
TEST(Launcher, TenBurstsAsTheFigureShrinksThenItVanishes)
{
    Exploded t;
    ending::YouWin& w = t.youWin();
    for (int launch = 1; launch <= 10; ++launch) {
        EXPECT_EQ(w.Image2.height(), 675 - 60 * (launch - 1));
        t.scriptLaunch();
        t.advance(kTick);
        const Fireworks& f = t.fireworks();
        EXPECT_EQ(f.BurstActive[launch], 1) << launch;
        EXPECT_EQ(f.PartX[launch][1], 840);  // launched from the figure's new corner
        EXPECT_EQ(f.PartY[launch][1], 1920);
        EXPECT_EQ(t.sound.effects().back(), "skish.wav");
    }
    EXPECT_TRUE(w.Image2.visible());
    t.advance(kTick);
    EXPECT_FALSE(w.Image2.visible());
    EXPECT_EQ(w.Image2.width(), 180);
    EXPECT_EQ(w.Image2.height(), 75);
    const std::vector<std::string> effects = t.sound.effects();
    EXPECT_EQ(std::vector(effects.end() - 2, effects.end()), (std::vector<std::string>{"skish.wav", "disap.wav"}));
    EXPECT_FALSE(w.Timer2.enabled());
    EXPECT_TRUE(w.Timer4.enabled());
    EXPECT_EQ(t.fireworks().BurstActive[11], 0);
    EXPECT_EQ(t.game.existing<pet::Form1>(), nullptr);
    EXPECT_EQ(t.fireworks().fieldWidth, 6720);
    EXPECT_EQ(t.fireworks().fieldHeight, 4950);
}

// The jump is 25 less the whole part of r x 50 on each axis: -24 to 25.
TEST(Launcher, TheFigureJumpsBeforeItShrinks)
{
    Exploded t;
    t.random.push(0.0f);    // +25 to the left
    t.random.push(0.999f);  // -24 to the top
    t.advance(kTick);
    EXPECT_EQ(t.youWin().Image2.left(), 865);
    EXPECT_EQ(t.youWin().Image2.top(), 1896);
    EXPECT_EQ(t.youWin().Image2.width(), 720);
}

// One burst: the lowest free slot, or none at all; the zero test on the drawn
// fraction, and the stored steps rounded half to even.
TEST(BlowReset, SlotsAndTheFirstParticlesSteps)
{
    struct Case {
        const char* what;
        std::vector<int> takenSlots;
        std::vector<float> draws;  // after the colour
        int slot;                  // 0: none
        int dx, dy;
        int drawsUsed;
    };
    const Case cases[] = {
        {"the lowest free slot", {1, 3}, {0.6f, 0.2f}, 2, 15, -16, 2},
        {"r1 0.5 gives dx 0: drawn again", {}, {0.5f, 0.2f, 0.6f, 0.2f}, 1, 15, -16, 4},
        {"dx 0.3 passes and flies straight", {}, {0.502f, 0.2f}, 1, 0, -16, 2},
        {"r2 0.5 gives dy -38.5, stored -38", {}, {0.6f, 0.5f}, 1, 15, -38, 2},
    };
    for (const Case& c : cases) {
        EndingGame t;
        ending::YouWin& w = t.youWin();
        for (const int b : c.takenSlots) t.fireworks().BurstActive[b] = 1;
        for (const float r : {0.0f, 0.5f, 0.999f}) t.random.push(r);
        for (const float r : c.draws) t.random.push(r);
        const int before = t.random.draws();
        w.BlowReset(100.5, 101.5);
        const Fireworks& f = t.fireworks();
        EXPECT_EQ(f.BurstActive[c.slot], 1) << c.what;
        EXPECT_EQ(f.BurstDead[c.slot], 0);
        EXPECT_EQ(f.BurstColor[c.slot][0], 0);
        EXPECT_EQ(f.BurstColor[c.slot][1], 127);
        EXPECT_EQ(f.BurstColor[c.slot][2], 254);
        EXPECT_EQ(f.PartDX[c.slot][1], c.dx) << c.what;
        EXPECT_EQ(f.PartDY[c.slot][1], c.dy) << c.what;
        EXPECT_EQ(f.PartX[c.slot][1], 100);  // halfway: to the even neighbour
        EXPECT_EQ(f.PartY[c.slot][1], 102);
        EXPECT_EQ(t.random.draws() - before, 3 + c.drawsUsed + 2 * (Fireworks::ParticleCount - 1)) << c.what;
    }
}

// With every slot flying, a burst starts nowhere and draws no number.
TEST(BlowReset, NothingStartsWhenEverySlotFlies)
{
    EndingGame t;
    ending::YouWin& w = t.youWin();
    for (int b = 1; b <= Fireworks::BurstCount; ++b) t.fireworks().BurstActive[b] = 1;
    const Fireworks before = t.fireworks();
    const int draws = t.random.draws();
    w.BlowReset(500, 500);
    EXPECT_EQ(t.random.draws(), draws);
    EXPECT_EQ(t.fireworks().PartX, before.PartX);
    EXPECT_EQ(t.fireworks().BurstDead, before.BurstDead);
}

// A particle flies straight on its steps under gravity; only its newest point
// stands, in the burst's colour.
TEST(Flight, UnderGravityWithOnlyTheNewestPointShowing)
{
    EndingGame t;
    ending::YouWin& w = t.youWin();
    for (const float r : {0.004f, 0.5f, 0.999f}) t.random.push(r);  // red 1, green 127, blue 254
    for (int p = 0; p < Fireworks::ParticleCount; ++p) {
        t.random.push(0.6f);  // dx 15
        t.random.push(0.2f);  // dy -16
    }
    w.BlowReset(3000, 3000);
    for (const int n : {1, 5, 20}) {
        t.advance(kTick * (n == 1 ? 1 : n == 5 ? 4 : 15));
        const qb::Twips x = 3000 + n * 15;
        const qb::Twips y = 3000 - n * 16 + n * (n + 1) / 2;
        EXPECT_EQ(t.fireworks().PartX[1][1], x) << n;
        EXPECT_EQ(t.fireworks().PartY[1][1], y) << n;
        ASSERT_EQ(w.points().size(), 1u) << n;
        EXPECT_EQ(w.points().begin()->first, std::pair(qb::toPixels(x), qb::toPixels(y)));
        EXPECT_EQ(w.points().begin()->second, qb::Color(0x00FE7F01));
    }
}

// A particle that passes x = 0 inside the field flies on; the slot frees with
// the tenth particle to leave, and the next burst takes it again.
TEST(Flight, TheSlotFreesWithTheTenthLeaverEvenPastXZero)
{
    EndingGame t;
    ending::YouWin& w = t.youWin();
    for (int i = 0; i < 3; ++i) t.random.push(0.5f);
    for (int p = 0; p < Fireworks::ParticleCount; ++p) {
        t.random.push(0.4f);  // dx -15
        t.random.push(0.0f);  // dy -1
    }
    w.BlowReset(150, 1000);
    t.advance(10 * kTick);
    EXPECT_EQ(t.fireworks().PartX[1][1], 0);
    EXPECT_EQ(t.fireworks().BurstDead[1], 0);
    t.advance(kTick);
    EXPECT_EQ(t.fireworks().PartX[1][1], -15);  // flew on
    EXPECT_EQ(t.fireworks().BurstActive[1], 1);
    t.advance(kTick);
    EXPECT_EQ(t.fireworks().BurstDead[1], 10);
    EXPECT_EQ(t.fireworks().BurstActive[1], 0);
    for (const auto& [at, color] : w.points()) EXPECT_LT(at.first, 0) << "a point left on the window";

    w.BlowReset(500, 500);
    EXPECT_EQ(t.fireworks().BurstActive[1], 1);
    EXPECT_EQ(t.fireworks().BurstActive[2], 0);
}

// Beyond the window's edges the particle flies on unseen until it leaves the
// field of 6720 x 4950.
TEST(Flight, PastTheWindowsEdgeUntilTheFieldsEdge)
{
    EndingGame t;
    ending::YouWin& w = t.youWin();
    for (int i = 0; i < 3; ++i) t.random.push(0.5f);
    for (int p = 0; p < Fireworks::ParticleCount; ++p) {
        t.random.push(0.999f);  // dx 75 (74.85, rounded)
        t.random.push(0.0f);    // dy -1
    }
    w.BlowReset(6000, 100);
    t.advance(9 * kTick);  // x 6675: past the client width of 5700, in the field
    EXPECT_EQ(t.fireworks().PartX[1][1], 6675);
    EXPECT_EQ(t.fireworks().BurstDead[1], 0);
    t.advance(kTick);  // 6750
    EXPECT_EQ(t.fireworks().BurstDead[1], 0);
    t.advance(kTick);  // found outside
    EXPECT_EQ(t.fireworks().BurstDead[1], 10);
}
