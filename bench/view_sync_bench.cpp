// The game calls the view's sync() after every event, and some timers tick
// every 55 ms: a sync with nothing changed must cost next to nothing, one after
// a label's caption changed and a synchronous draw must stay far below a tick.

#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"
#include "toolkit/toolkit.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// A window of the size and make of the game's busier ones.
template <int N>
class Busy : public tk::Window {
public:
    static constexpr std::string_view kName = "Busy";
    explicit Busy(tk::Game& game) : Window(game, std::string(kName), {.caption = "Busy", .client = {1500, 1500, 6000, 4500}}) {}

    tk::Label Money{*this, "Money", {300, 300, 1800, 300}, {.caption = "100"}};
    tk::Label Energy{*this, "Energy", {300, 700, 1800, 300}, {.caption = "50"}};
    tk::Shape Box{*this, "Box", {300, 1200, 1200, 900}, {.fillStyle = tk::FillStyle::UpwardDiagonal}};
    tk::Image Pet{*this, "Pet", {2400, 300, 900, 900}, {.stretch = true}};
    tk::CommandButton Go{*this, "Go", {3600, 300, 1200, 450}, {.caption = "&Go"}};
    tk::OptionButton A{*this, "A", {3600, 900, 1200, 300}, {.caption = "A"}};
    tk::ListBox Rows{*this, "Rows", {300, 2400, 1800, 900}};
    tk::ScrollBar Bar{*this, "Bar", {2400, 2400, 2400, 255}};
    tk::Menu Events{*this, "Events", {.caption = "&Events"}};
    tk::Menu Feed{Events, "Feed", {.caption = "&Feed"}};
};

struct ShownGame {
    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = {}, .pictures = &pictures}};
    qtview::QtView view;
    ShownGame()
    {
        t.game.setView(&view);
        t.game.window<Busy<0>>().show();
        t.game.window<Busy<1>>().show();
        t.game.window<Busy<2>>().show();
        t.game.window<Busy<3>>().show();
        t.game.window<Busy<4>>().show();
        QCoreApplication::processEvents();
    }
};

void syncWithNothingChanged(benchmark::State& state)
{
    ShownGame g;
    for (auto _ : state) g.view.sync();
}
BENCHMARK(syncWithNothingChanged);

void syncAfterACaptionChanged(benchmark::State& state)
{
    ShownGame g;
    Busy<0>& w = g.t.game.window<Busy<0>>();
    int n = 0;
    for (auto _ : state) {
        w.Money.setCaption(std::to_string(++n));
        g.view.sync();
    }
}
BENCHMARK(syncAfterACaptionChanged);

// The loops that do not yield draw after every step: a whole synchronous paint.
void drawNowAfterAMove(benchmark::State& state)
{
    ShownGame g;
    Busy<0>& w = g.t.game.window<Busy<0>>();
    int n = 0;
    for (auto _ : state) {
        w.Pet.setLeft(2400 + 15 * (++n % 100));
        w.refresh();
    }
}
BENCHMARK(drawNowAfterAMove);

}  // namespace
