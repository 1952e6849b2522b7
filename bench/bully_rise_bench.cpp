// The bully's rise draws the walk window 442 times without yielding: how long
// the player watches him go up, with the real view drawing each place, and
// without any drawing for comparison.

#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "school/form7.h"
#include "toolkit/testing/test_game.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One spell scene at its last tick: the rise, "GAME OVER!" answered at once, the end.
void riseAndEnd(benchmark::State& state, bool drawn)
{
    for (auto _ : state) {
        state.PauseTiming();
        qtview::QtPictures pictures;
        auto t = std::make_unique<tk::testing::TestGame>(
            tk::testing::TestGameOptions{.assets = QB_ASSET_DIR, .pictures = &pictures});
        qtview::QtView view;
        if (drawn) t->game.setView(&view);
        school::Form7& w = t->game.window<school::Form7>();
        w.show();
        t->game.dispatch([&] {
            w.Timer1.setEnabled(false);
            w.Image3.setVisible(true);
            w.vars().D = 9;
            w.Timer3.setEnabled(true);
        });
        QCoreApplication::processEvents();
        state.ResumeTiming();

        t->advance(500);

        state.PauseTiming();
        if (!t->game.ended()) state.SkipWithError("the spell did not end the game");
        t.reset();
        state.ResumeTiming();
    }
}

void riseDrawnByTheQtView(benchmark::State& state) { riseAndEnd(state, true); }
void riseWithoutDrawing(benchmark::State& state) { riseAndEnd(state, false); }
BENCHMARK(riseDrawnByTheQtView)->Unit(benchmark::kMillisecond);
BENCHMARK(riseWithoutDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
