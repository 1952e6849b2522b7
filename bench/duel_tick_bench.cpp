// The duel ticks every 55 ms with up to ten lasers in flight: the tick itself
// must cost next to nothing, and with the view's sync and paint it must stay
// far below the tick.

#include "assets/layout_pictures.h"
#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "spacewar/form6.h"
#include "toolkit/testing/test_game.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

constexpr int kTickMs = 55;
constexpr int kTicksBeforeTheyLeave = 30;

// A duel with five blue lasers low in the field and five red ones high in it:
// they miss both jets, and are put back before any leaves the field.
class FullDuel {
public:
    explicit FullDuel(bool onScreen)
    {
        if (onScreen) {
            game_.emplace(tk::testing::TestGameOptions{.assets = {}, .pictures = &pictures_});
            game_->game.setView(&view_);
        } else {
            game_.emplace();
            for (const assets::LayoutPicture& p : assets::layout::all)
                game_->fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
        }
        game_->random.thenAlways(0);
        f_ = &game_->game.window<spacewar::Form6>();
        f_->show();
        for (int i = 0; i < 21; ++i) f_->typeChar('2');  // the player's jet to 3015, below the red lasers
        for (int i = 0; i < 5; ++i) {
            f_->Image1.setLeft(480 + 300 * i);
            f_->typeChar('s');
            game_->random.push(0.17f);  // the computer fires in each of the next five ticks
            tick();
        }
        putBack();
    }

    void tick() { game_->advance(kTickMs); }
    // Every laser back where the duel began, still all ten in flight.
    void putBack()
    {
        for (int i = 1; i <= 5; ++i) {
            f_->BlueLaser[i].setLeft(1335 + 100 * i);
            f_->RedLaser[i].setLeft(4000 - 100 * i);
        }
    }
    bool allFlying() const { return f_->BlueLaser.indices().size() == 6 && f_->RedLaser.indices().size() == 6; }

private:
    qtview::QtPictures pictures_;
    qtview::QtView view_;
    std::optional<tk::testing::TestGame> game_;
    spacewar::Form6* f_ = nullptr;
};

void run(benchmark::State& state, bool onScreen)
{
    FullDuel duel(onScreen);
    if (!duel.allFlying()) state.SkipWithError("the lasers are not all in flight");
    int n = 0;
    for (auto _ : state) {
        duel.tick();
        if (onScreen) QCoreApplication::processEvents();  // the paint the sync asked for
        if (++n % kTicksBeforeTheyLeave == 0) {
            state.PauseTiming();
            duel.putBack();
            if (onScreen) QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    if (!duel.allFlying()) state.SkipWithError("a laser left or hit");
}

void tickWithTenLasers(benchmark::State& state) { run(state, false); }
BENCHMARK(tickWithTenLasers);

void tickWithTenLasersSyncedAndPainted(benchmark::State& state) { run(state, true); }
BENCHMARK(tickWithTenLasersSyncedAndPainted);

}  // namespace
