#include "probe_window.h"

#include <gtest/gtest.h>

using probe::Probe;
using tk::testing::TestGame;

namespace {

std::vector<std::int64_t> firstTicks(int intervalMs, int count)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    p.Ticker.setInterval(intervalMs);
    p.Ticker.setEnabled(true);
    t.advance(10000);
    p.ticks.resize(static_cast<std::size_t>(count));
    return p.ticks;
}

}  // namespace

// The toolkit's resolution is the PC's 55 ms: a 10 ms timer ticks every 55 ms.
TEST(Timer, IntervalsBelowTheResolutionTickEvery55Ms)
{
    EXPECT_EQ(firstTicks(10, 3), (std::vector<std::int64_t>{55, 110, 165}));
    EXPECT_EQ(firstTicks(55, 3), (std::vector<std::int64_t>{55, 110, 165}));
    EXPECT_EQ(firstTicks(500, 3), (std::vector<std::int64_t>{500, 1000, 1500}));
    EXPECT_EQ(firstTicks(700, 2), (std::vector<std::int64_t>{700, 1400}));
}

TEST(Timer, IntervalZeroNeverTicks)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    p.Ticker.setInterval(0);
    p.Ticker.setEnabled(true);
    t.advance(10000);
    EXPECT_TRUE(p.ticks.empty());
    EXPECT_FALSE(p.Ticker.running());
}

// Enabling a running timer keeps its count; setting its interval restarts it.
TEST(Timer, ReenablingKeepsTheCountAndSettingTheIntervalRestartsIt)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    p.Ticker.setEnabled(true);
    t.advance(300);
    p.Ticker.setEnabled(true);
    t.advance(200);
    EXPECT_EQ(p.ticks, (std::vector<std::int64_t>{500}));

    t.advance(300);
    p.Ticker.setInterval(500);
    t.advance(499);
    EXPECT_EQ(p.ticks.size(), 1u);
    t.advance(1);
    EXPECT_EQ(p.ticks.back(), 1300);

    p.Ticker.setEnabled(false);
    t.advance(200);
    p.Ticker.setEnabled(true);
    t.advance(499);
    EXPECT_EQ(p.ticks.size(), 2u);
    t.advance(1);
    EXPECT_EQ(p.ticks.back(), 2000);
}

// A handler may set its own timer's interval; the next tick follows that long after.
TEST(Timer, AHandlerCanSetItsOwnInterval)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    p.Ticker.onTimer = [&] {
        p.ticks.push_back(t.clock.nowMs());
        p.Ticker.setInterval(p.ticks.size() == 1 ? 100 : 500);
    };
    p.Ticker.setEnabled(true);
    t.advance(1200);
    EXPECT_EQ(p.ticks, (std::vector<std::int64_t>{500, 600, 1100}));
}

namespace {

class TwoTimers : public tk::Window {
public:
    static constexpr std::string_view kName = "TwoTimers";
    explicit TwoTimers(tk::Game& g) : Window(g, "TwoTimers", {})
    {
        A.onTimer = [this] { order.push_back('A'); };
        B.onTimer = [this] {
            order.push_back('B');
            if (stopA) A.setEnabled(false);
        };
        C.onTimer = [this] { order.push_back('C'); };
    }
    tk::Timer C{*this, "C", {.interval = 1000, .enabled = false}};
    tk::Timer B{*this, "B", {.interval = 1000, .enabled = true}};
    tk::Timer A{*this, "A", {.interval = 500, .enabled = true}};
    std::string order;
    bool stopA = false;
};

}  // namespace

// Ticks due together fire in the order the timers were enabled (layout order
// for timers enabled in the layout).
TEST(Timer, TicksDueTogetherFireInEnableOrder)
{
    TestGame t;
    TwoTimers& w = t.game.window<TwoTimers>();
    w.C.setEnabled(true);
    t.advance(1000);
    EXPECT_EQ(w.order, "ABAC");

    w.B.setEnabled(false);
    w.B.setEnabled(true);
    t.advance(1000);
    EXPECT_EQ(w.order, "ABACAACB");
}

// The check-up that kills the pet stops the birth tick due at the same moment.
TEST(Timer, ATickStoppedByAnEarlierOneAtTheSameMomentDoesNotFire)
{
    TestGame t;
    TwoTimers& w = t.game.window<TwoTimers>();
    w.stopA = true;
    t.advance(1000);
    EXPECT_EQ(w.order, "AB");
}

// With ticks behind a message box, the blocked timer is not entered again and
// drops what it missed, while the other timers keep ticking.
TEST(Timer, AHandlerBlockedInABoxIsNotReentered)
{
    TestGame t;
    TwoTimers& w = t.game.window<TwoTimers>();
    int entered = 0;
    w.A.onTimer = [&] {
        ++entered;
        if (entered == 1) t.game.msgBox("wait");
        w.order.push_back('A');
    };
    w.B.onTimer = [&] { w.order.push_back('B'); };
    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] { t.advance(2600); });

    t.advance(500);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(w.order, "BBBA");
    EXPECT_EQ(t.clock.nowMs(), 3100);
    t.advance(500);
    EXPECT_EQ(entered, 2);
}
