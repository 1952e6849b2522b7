#include "probe_window.h"

#include <gtest/gtest.h>

using probe::Probe;
using probe::ProbeVars;
using tk::testing::TestGame;

// Another window's code may set a variable before the window exists; its Load
// must see that value, and setting it must not build the window.
TEST(WindowLife, VariableWrittenWhileClosedDoesNotBuildAndIsWhatLoadSees)
{
    TestGame t;
    t.game.vars<ProbeVars>().preset = 100;
    EXPECT_EQ(t.game.existing<Probe>(), nullptr);

    t.game.show<Probe>();
    EXPECT_TRUE(t.game.vars<ProbeVars>().seenByLoad.sameAs(qb::Value(100)));
    EXPECT_EQ(t.game.vars<ProbeVars>().loads, 1);
}

// A closed window comes back from its layout when any of its controls is used,
// and its variables keep their values across the close.
TEST(WindowLife, TouchingAControlOfAClosedWindowBuildsItFromItsLayout)
{
    TestGame t;
    t.game.show<probe::Keeper>();
    t.game.show<Probe>();
    t.game.window<Probe>().Caption.setCaption("changed");
    t.game.vars<ProbeVars>().preset = "kept";
    t.game.dispatch([&] { t.game.window<Probe>().close(); });
    EXPECT_EQ(t.game.existing<Probe>(), nullptr);

    EXPECT_EQ(t.game.window<Probe>().Caption.caption(), "design");
    EXPECT_EQ(t.game.vars<ProbeVars>().loads, 2);
    EXPECT_EQ(t.game.vars<ProbeVars>().seenByLoad.str(), "kept");
    EXPECT_FALSE(t.game.window<Probe>().isShown());
}

TEST(WindowLife, CloseStopsTheWindowsTimers)
{
    TestGame t;
    t.game.show<probe::Keeper>();
    t.game.show<Probe>();
    Probe& p = t.game.window<Probe>();
    p.Ticker.setEnabled(true);
    t.advance(1000);
    ASSERT_EQ(p.ticks.size(), 2u);

    t.game.dispatch([&] { p.close(); });
    t.advance(5000);
    Probe& again = t.game.window<Probe>();
    EXPECT_FALSE(again.Ticker.running());
    t.advance(5000);
    EXPECT_TRUE(again.ticks.empty());
}

// A handler may close its own window and go on; a later close of that dead
// object must not touch the window built after it.
TEST(WindowLife, ClosingADeadWindowDoesNothing)
{
    TestGame t;
    t.game.show<Probe>();
    Probe* first = &t.game.window<Probe>();
    t.game.dispatch([&] {
        first->close();
        first->Caption.setCaption("after close");
        t.game.show<Probe>();
        first->close();
    });
    ASSERT_NE(t.game.existing<Probe>(), nullptr);
    EXPECT_TRUE(t.game.existing<Probe>()->isShown());
}

TEST(WindowLife, ProgramEndsWhenTheLastWindowCloses)
{
    TestGame t;
    t.game.show<Probe>();
    EXPECT_FALSE(t.game.ended());
    t.game.window<Probe>().closeByPlayer();
    EXPECT_TRUE(t.game.ended());
    EXPECT_TRUE(t.view.ended());
}

// Windows open others by name, so that a window of a later step is one line to add.
TEST(WindowLife, ShowByNameOpensOnlyRegisteredWindows)
{
    TestGame t;
    EXPECT_FALSE(t.game.show("Probe"));
    EXPECT_EQ(t.game.existing<Probe>(), nullptr);

    t.game.registerWindow<Probe>();
    EXPECT_TRUE(t.game.show("Probe"));
    EXPECT_TRUE(t.game.window<Probe>().isShown());
    EXPECT_EQ(t.view.shown(), std::vector<std::string>{"Probe"});
}

// The first showing runs Resize, as does a size set by code or by the player.
TEST(WindowLife, OuterSizeAddsTheToolkitsFrame)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    EXPECT_EQ(p.resizes, 0);
    p.show();
    EXPECT_EQ(p.resizes, 1);
    EXPECT_EQ(p.width(), 4500 + 90);
    EXPECT_EQ(p.height(), 3000 + 90 + 285);

    p.setHeight(4000);
    EXPECT_EQ(p.client().height, 4000 - 375);
    EXPECT_EQ(p.resizes, 2);
    p.resizeByPlayer(5000, 3000);
    EXPECT_EQ(p.width(), 5090);
    EXPECT_EQ(p.resizes, 3);
}

namespace {

constexpr tk::Rect kClient{0, 0, 6630, 4290};

template <tk::Border B, bool WithMenu>
class Framed : public tk::Window {
public:
    static constexpr std::string_view kName = "Framed";
    static tk::WindowProps layout() { return {.client = kClient, .border = B}; }
    explicit Framed(tk::Game& g) : Window(g, "Framed", layout())
    {
        if (WithMenu) menu.emplace(*this, "menu1", tk::MenuProps{.caption = "&Events"});
    }
    std::optional<tk::Menu> menu;
};

using P = std::pair<qb::Twips, qb::Twips>;

// The built window's outer size, and the one its layout gives without building it.
template <class W, bool WithMenu>
std::pair<P, P> builtAndLaidOut()
{
    TestGame t;
    W& w = t.game.window<W>();
    const tk::Size laid = tk::outerSize(W::layout(), WithMenu);
    return {{w.width(), w.height()}, {laid.width, laid.height}};
}

template <tk::Border B, bool WithMenu>
void expectOuterSize(P expected)
{
    const auto [built, laidOut] = builtAndLaidOut<Framed<B, WithMenu>, WithMenu>();
    EXPECT_EQ(built, expected);
    EXPECT_EQ(laidOut, expected);
}

}  // namespace

// Code that must not build a window (a new one would run its Load) reads the
// size from its layout; both ways give the same numbers.
TEST(WindowLife, FrameMetricsPerBorderStyleBuiltOrFromTheLayout)
{
    expectOuterSize<tk::Border::FixedDialog, true>(P(6720, 4950));
    expectOuterSize<tk::Border::FixedSingle, false>(P(6720, 4665));
    expectOuterSize<tk::Border::Sizable, false>(P(6750, 4695));
    expectOuterSize<tk::Border::Sizable, true>(P(6750, 4980));
    expectOuterSize<tk::Border::None, true>(P(6630, 4290));
}

// A box opens over the windows as the handler left them: what the handler
// changed before the box reaches the screen before the box opens.
TEST(WindowLife, TheScreenIsUpToDateWhenABoxOpens)
{
    TestGame t;
    Probe& p = t.game.window<Probe>();
    p.show();
    int syncsBeforeTheChange = -1;
    int syncsAtTheBox = -1;
    p.Caption.onClick = [&] {
        syncsBeforeTheChange = t.view.syncs();
        p.Caption.setCaption("changed");
        t.game.msgBox("look");
    };
    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] { syncsAtTheBox = t.view.syncs(); });
    p.Caption.click();
    EXPECT_GT(syncsAtTheBox, syncsBeforeTheChange);
}
