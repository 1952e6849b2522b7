// The race's rival runs on a 10 ms timer (a 55 ms tick here): each tick steps
// him, loads his next frame by name and tests the finish. The model's tick must
// cost next to nothing; with the view's sync and a synchronous offscreen paint
// it must stay far below the tick.

#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "race/form4.h"
#include "toolkit/testing/test_game.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// A race against Hopscotch, past its countdown, with the game's own pictures.
struct RunningRace {
    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = QB_ASSET_DIR, .pictures = &pictures}};
    qtview::QtView view;
    race::Form4* form = nullptr;

    explicit RunningRace(bool onScreen)
    {
        if (onScreen) t.game.setView(&view);
        race::Form4Vars& v = t.game.vars<race::Form4Vars>();
        v.NN = race::kHopscotch;
        v.Nopp = "Hopscotch";
        v.Bet = 10;
        t.game.show<race::Form4>();
        QCoreApplication::processEvents();
        t.advance(4000);
        form = t.game.existing<race::Form4>();
    }
    // One Timer2 tick; the rival goes back to the start before he could win.
    void tick()
    {
        if (form->Image2.left() > 4000) form->Image2.setLeft(480);
        t.advance(55);
    }
};

void rivalTickModel(benchmark::State& state)
{
    RunningRace race(false);
    for (auto _ : state) race.tick();
    if (!race.t.game.existing<race::Form4>()) state.SkipWithError("the race ended");
}
BENCHMARK(rivalTickModel);

// Counts the paints that reach a widget, to show that every tick is drawn.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void rivalTickWithViewAndPaint(benchmark::State& state)
{
    RunningRace race(true);
    PaintCounter counter;
    QWidget* canvas = race.view.topLevelOf(*race.form)->findChild<QWidget*>("canvas");
    canvas->installEventFilter(&counter);
    for (auto _ : state) {
        race.tick();
        race.form->refresh();
    }
    if (!race.t.game.existing<race::Form4>()) state.SkipWithError("the race ended");
    state.counters["paints per tick"] = static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}
BENCHMARK(rivalTickWithViewAndPaint);

}  // namespace
