// The Killing Ground's hot paths: the chase ticks every 55 ms, so a tick with
// its sync must stay far below that, in the model alone and with the Qt view's
// offscreen paint; the execution draws 869 times in one tick, which the player
// should see as a second at most.

#include "killing/form2.h"
#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using killing::Form2;

// A chase that never rests: the target stays far ahead of the pet.
void keepChasing(tk::testing::TestGame& t, Form2& f)
{
    if (f.Image1.left() > 5000) f.Image1.setLeft(0);
    t.game.vars<killing::Form2Vars>().GoingX = 6000;
}

void chaseTickModel(benchmark::State& state)
{
    tk::testing::TestGame t;
    t.fakePictures.addEmbedded("killing_pet", 52, 45);
    t.game.vars<killing::Form2Vars>().Speed = 100;
    Form2& f = t.game.window<Form2>();
    f.show();
    for (auto _ : state) {
        keepChasing(t, f);
        t.game.dispatch([&] { f.Timer1.onTimer(); });
    }
}
BENCHMARK(chaseTickModel);

struct ShownKillingGround {
    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = QB_ASSET_DIR, .pictures = &pictures}};
    qtview::QtView view;
    ShownKillingGround()
    {
        t.game.setView(&view);
        t.game.vars<killing::Form2Vars>().Speed = 100;
        t.game.show<Form2>();
        QCoreApplication::processEvents();
    }
    Form2& form2() { return t.game.window<Form2>(); }
};

// The tick, the view's sync and the paint it asks for.
void chaseTickWithOffscreenPaint(benchmark::State& state)
{
    ShownKillingGround g;
    Form2& f = g.form2();
    for (auto _ : state) {
        keepChasing(g.t, f);
        g.t.game.dispatch([&] { f.Timer1.onTimer(); });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(chaseTickWithOffscreenPaint);

// The fourth explosion tick: shrink and two slides, each step drawn.
void executionTickOffscreen(benchmark::State& state)
{
    ShownKillingGround g;
    for (auto _ : state) {
        state.PauseTiming();
        Form2& f = g.form2();
        f.show();
        g.t.game.vars<killing::Form2Vars>().Death = 3;
        QCoreApplication::processEvents();
        state.ResumeTiming();
        g.t.game.dispatch([&] { f.Timer2.onTimer(); });
    }
}
BENCHMARK(executionTickOffscreen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
