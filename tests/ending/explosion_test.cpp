#include "ending_game.h"

#include <gtest/gtest.h>

using endingtest::EndingGame;
using tk::testing::SoundEvent;

namespace {

// Keeps the program running while the winning window closes.
class Keeper : public tk::Window {
public:
    static constexpr std::string_view kName = "Keeper";
    explicit Keeper(tk::Game& g) : Window(g, "Keeper", {}) {}
};

// The effects played after `fromMs`, by name.
std::vector<std::string> effectsSince(const EndingGame& t, std::int64_t fromMs)
{
    std::vector<std::string> r;
    for (const SoundEvent& e : t.sound.events())
        if (e.atMs > fromMs && e.kind == SoundEvent::Kind::Effect) r.push_back(e.file);
    return r;
}

}  // namespace

// Eight frames, 250 ms apart, each at its own size; "step" at the second, the
// fuse from the third on; then the figure takes the box's place.
TEST(Explosion, EightFramesAndTheirSoundsThenTheFigure)
{
    EndingGame t;
    ending::YouWin& w = t.youWin();
    w.show();
    EXPECT_EQ(effectsSince(t, -1), std::vector<std::string>{"wow.wav"});
    t.advance(100);
    w.Image1.click();
    EXPECT_FALSE(w.Label3.visible());
    t.advance(200);
    w.Image1.click();  // a second click keeps the beat
    t.advance(49);
    EXPECT_EQ(t.boxPicture(), "(layout picture)");

    const char* sounds[] = {nullptr, "step.wav", "fuse.wav"};
    for (int frame = 1; frame <= 8; ++frame) {
        const std::int64_t before = t.clock.nowMs();
        t.advance(frame == 1 ? 1 : 250);
        EXPECT_EQ(t.boxPicture(), "Nuke" + std::to_string(frame) + ".bmp");
        const std::vector<std::string> played = effectsSince(t, before);
        if (frame == 1)
            EXPECT_TRUE(played.empty());
        else
            EXPECT_EQ(played.front(), sounds[std::min(frame, 3) - 1]) << frame;
        EXPECT_EQ(w.Image1.left(), 240);
        EXPECT_EQ(w.Image1.visible(), frame < 8);
    }
    EXPECT_EQ(w.Image1.width(), 364 * 15);
    EXPECT_EQ(w.Image1.height(), 196 * 15);
    EXPECT_TRUE(w.Image2.visible());
    EXPECT_FALSE(w.Timer3.enabled());
    EXPECT_TRUE(w.Timer2.enabled());
}

// A second ending in one run must show the eight frames again, not run on from
// frame 9 (a missing file would stop the program).
TEST(Explosion, ARebuiltWindowStartsFromTheFirstFrame)
{
    EndingGame t;
    t.game.show<Keeper>();
    t.youWin().show();
    t.youWin().Image1.click();
    t.advance(2000);
    EXPECT_EQ(t.game.vars<ending::YouWinVars>().NukeFrame, 8);
    t.youWin().closeByPlayer();

    t.youWin().show();
    t.youWin().Image1.click();
    t.advance(250);
    EXPECT_EQ(t.boxPicture(), "Nuke1.bmp");
    t.advance(1750);
    EXPECT_TRUE(t.youWin().Image2.visible());
    EXPECT_FALSE(t.game.ended());
}

// Only the box starts the explosion; a click anywhere else ends the program,
// at every stage. Labels and pictures over the window pass the click to it.
TEST(Clicks, TheBoxStartsTheShowAnythingElseEndsTheProgram)
{
    enum class Stage { Waiting, Scrolling, AtRest };
    struct Case {
        const char* what;
        Stage stage;
        qb::Twips x, y;
        bool ends;
    };
    const Case cases[] = {
        {"the box", Stage::Waiting, 3000, 1800, false},
        {"the background", Stage::Waiting, 5500, 3500, true},
        {"the hint", Stage::Waiting, 1500, 400, true},
        {"the credits", Stage::Scrolling, 1000, 0, true},
        {"the rainbow", Stage::AtRest, 300, 3000, true},
        {"Game Over", Stage::AtRest, 2800, 1700, true},
    };
    for (const Case& c : cases) {
        EndingGame t;
        ending::YouWin& w = t.youWin();
        w.show();
        if (c.stage != Stage::Waiting) {
            w.Image1.click();
            t.advance(2000 + 11 * endingtest::kTick + 3000);  // explosion, launches, the pause
        }
        qb::Twips y = c.y;
        if (c.stage == Stage::Scrolling) {
            t.advance(40 * endingtest::kTick);
            y = w.Label1.top() + 1000;
            ASSERT_GT(y, 0);
        }
        if (c.stage == Stage::AtRest) t.advance(200 * endingtest::kTick);
        const int loads = t.fakePictures.fileLoads();
        w.clickAt(c.x, y);
        EXPECT_EQ(t.game.ended(), c.ends) << c.what;
        if (!c.ends) {
            t.advance(250);
            EXPECT_GT(t.fakePictures.fileLoads(), loads) << "the first frame";
        }
    }
}
