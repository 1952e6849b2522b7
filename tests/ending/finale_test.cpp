#include "ending_game.h"

#include <gtest/gtest.h>

#include <filesystem>

using endingtest::EndingGame;
using endingtest::kTick;
using tk::testing::SoundEvent;

namespace {

// The rainbow's width at each synchronous draw of the window.
class WidthRecorder : public tk::testing::RecordingView {
public:
    void drawNow(tk::Window& w) override
    {
        RecordingView::drawNow(w);
        if (w.name() == "YouWin") widths.push_back(static_cast<const ending::YouWin&>(w).Image3.width());
    }
    std::vector<double> widths;
};

constexpr std::int64_t kVanishAt = 2000 + 11 * kTick;  // the box clicked at 0

}  // namespace

// Three seconds after the figure vanished: the tune, and the rainbow widened
// over the window's outer width with every step drawn; then the credits roll
// out at the top and "Game Over" slides in, and everything rests.
TEST(Finale, TuneRainbowCreditsThenGameOverThenRest)
{
    EndingGame t;
    WidthRecorder rec;
    t.game.setView(&rec);
    ending::YouWin& w = t.youWin();
    w.show();
    w.Image1.click();
    t.advance(kVanishAt + 2999);
    EXPECT_FALSE(w.Image3.visible());
    EXPECT_EQ(t.sound.count(SoundEvent::Kind::Music), 0);

    t.advance(1);
    ASSERT_EQ(t.sound.count(SoundEvent::Kind::Music), 1);
    EXPECT_EQ(t.sound.events().back().file, "stuck_with_you.mid");
    EXPECT_TRUE(w.Image3.visible());
    ASSERT_EQ(rec.widths.size(), 58u);
    for (std::size_t i = 0; i < rec.widths.size(); ++i) EXPECT_EQ(rec.widths[i], 1 + 100.0 * static_cast<double>(i));
    EXPECT_EQ(w.Image3.width(), 5701);
    EXPECT_EQ(w.Image3.height(), 3855);

    t.advance(127 * kTick);
    EXPECT_EQ(w.Label1.top(), -9100);
    EXPECT_FALSE(w.Timer6.enabled());
    t.advance(kTick);
    EXPECT_EQ(w.Label1.top(), -9200);
    EXPECT_FALSE(w.Timer5.enabled());
    EXPECT_TRUE(w.Timer6.enabled());

    t.advance(56 * kTick);
    EXPECT_EQ(w.Label2.left(), 40);
    t.advance(kTick);
    EXPECT_EQ(w.Label2.left(), -60);
    EXPECT_FALSE(w.Timer6.enabled());

    t.advance(100 * kTick);
    EXPECT_EQ(w.Label1.top(), -9200);
    EXPECT_EQ(w.Label2.left(), -60);
    EXPECT_EQ(w.Image3.width(), 5701);
    EXPECT_EQ(rec.widths.size(), 58u);
    EXPECT_FALSE(t.game.ended());
}

// Without its tune the finale still runs: nothing plays and nothing stops.
TEST(Finale, AMissingTuneStopsNothing)
{
    EndingGame t;
    std::filesystem::remove(t.assetDir() / "stuck_with_you.mid");
    ending::YouWin& w = t.youWin();
    w.show();
    w.Image1.click();
    t.advance(kVanishAt + 3000 + kTick);
    EXPECT_EQ(t.sound.count(SoundEvent::Kind::Music), 0);
    EXPECT_EQ(w.Image3.width(), 5701);
    EXPECT_EQ(w.Label1.top(), 3500);
    EXPECT_FALSE(t.game.ended());
}
