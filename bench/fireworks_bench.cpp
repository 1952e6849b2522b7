// The fireworks tick every 55 ms: with all twenty bursts in flight it sets 400
// points, which must stay far below a tick, and so must the view's sync and
// paint that follow it, also once a whole show has left its points behind.

#include "ending/you_win.h"
#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using ending::Fireworks;
using ending::YouWin;

// Every slot flying, from points spread over the window.
void fillEverySlot(YouWin& w)
{
    for (int b = 0; b < Fireworks::BurstCount; ++b) w.BlowReset(300 + 250 * b, 3000);
}

bool allFlying(const YouWin& w)
{
    for (int b = 1; b <= Fireworks::BurstCount; ++b)
        if (w.vars().fireworks.BurstActive[b] != 1 || w.vars().fireworks.BurstDead[b] != 0) return false;
    return true;
}

// Sets every burst flying again, off the clock, once one has been spent; the
// field is the main window's outer size.
void refillWhenSpent(YouWin& w, benchmark::State& state)
{
    if (allFlying(w)) return;
    state.PauseTiming();
    w.vars().fireworks.prepare(6720, 4950);
    fillEverySlot(w);
    state.ResumeTiming();
}

void tickWithTwentyBursts(benchmark::State& state)
{
    tk::testing::TestGame t;
    for (const char* name : {"outline_pet", "tnt", "rainbow"}) t.fakePictures.addEmbedded(name, 10, 10);
    YouWin& w = t.game.window<YouWin>();
    w.show();
    for (auto _ : state) {
        refillWhenSpent(w, state);
        t.game.dispatch([&] { w.Timer1.onTimer(); });
    }
}
BENCHMARK(tickWithTwentyBursts);

struct ShownEnding {
    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = QB_ASSET_DIR, .pictures = &pictures}};
    qtview::QtView view;
    ShownEnding()
    {
        t.game.setView(&view);
        t.game.show<YouWin>();
        QCoreApplication::processEvents();
    }
    YouWin& youWin() { return t.game.window<YouWin>(); }
};

// The tick, then the sync and the paint it asks for.
void tickWithTwentyBurstsSyncAndPaint(benchmark::State& state)
{
    ShownEnding g;
    YouWin& w = g.youWin();
    for (auto _ : state) {
        refillWhenSpent(w, state);
        g.t.game.dispatch([&] { w.Timer1.onTimer(); });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(tickWithTwentyBurstsSyncAndPaint);

// After the whole show (box, fireworks, finale), one point changed: the sync
// and the paint, with whatever points the show left.
void syncAndPaintAfterAWholeShow(benchmark::State& state)
{
    ShownEnding g;
    YouWin& w = g.youWin();
    w.Image1.click();
    g.t.advance(20000);
    state.counters["points"] = static_cast<double>(w.points().size());
    int n = 0;
    for (auto _ : state) {
        w.pset(150, 150, ++n % 2 ? qb::colors::red : qb::colors::white);
        g.t.game.dispatch([] {});
        QCoreApplication::processEvents();
    }
}
BENCHMARK(syncAndPaintAfterAWholeShow);

}  // namespace
