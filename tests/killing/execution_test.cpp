#include "killing_game.h"

#include <gtest/gtest.h>

using killingtest::KillingGame;

namespace {

// What the player would see at each synchronous draw of the Killing Ground.
struct Frame {
    double width, height;
    bool labelShown;
    double labelTop;
    std::string caption;
};

class FrameRecorder : public tk::testing::RecordingView {
public:
    void drawNow(tk::Window& w) override
    {
        RecordingView::drawNow(w);
        if (w.name() != "Form2") return;
        const auto& f = static_cast<killing::Form2&>(w);
        frames.push_back({f.Image1.width(), f.Image1.height(), f.Label1.visible(), f.Label1.top(), f.Label1.caption()});
    }
    std::vector<Frame> frames;
};

// Two slides of the label from top 0 in steps of 100 up to the outer height.
void expectSlides(const std::vector<Frame>& frames, std::size_t from, double lastTop)
{
    const auto perSlide = static_cast<std::size_t>(lastTop / 100) + 1;
    ASSERT_EQ(frames.size(), from + 2 * perSlide);
    for (std::size_t i = 0; i < 2 * perSlide; ++i) {
        const Frame& f = frames[from + i];
        EXPECT_TRUE(f.labelShown);
        EXPECT_EQ(f.labelTop, static_cast<double>(i % perSlide) * 100);
        EXPECT_EQ(f.caption, i < perSlide ? "Game Over!" : "What did he ever do to you?");
        EXPECT_EQ(f.width, 0);
    }
}

}  // namespace

// A hit: three frames 200 ms apart, then the pet dies by the death routine with
// the reason, the Killing Ground goes and the main window comes to the front.
TEST(Execution, FramesThenTheDeathOfThePet)
{
    KillingGame t;
    killing::Form2& f = t.openKill();
    t.advance(500);
    t.clickPet();
    EXPECT_EQ(t.sound.countEffect("oww.wav"), 1);
    EXPECT_FALSE(f.Timer1.enabled());
    const double left = f.Image1.left();
    for (const char* frame : {"BoomQuibbo1.bmp", "BoomQuibbo2.bmp", "BoomQuibbo3.bmp"}) {
        t.advance(200);
        EXPECT_EQ(t.killingPicture(), frame);
        EXPECT_EQ(f.Image1.left(), left);  // the pet stopped where he was hit
    }
    EXPECT_TRUE(t.form1().menu1.enabled());

    t.advance(200);
    EXPECT_EQ(t.game.existing<killing::Form2>(), nullptr);
    EXPECT_FALSE(t.form1().menu1.enabled());
    EXPECT_TRUE(t.form1().Timer9.enabled());
    EXPECT_FALSE(t.form1().Timer7.enabled());
    EXPECT_EQ(t.form1().DataLbl.caption(), "Reason of Death: Execution");
    EXPECT_EQ(t.view.shown().back(), "Form1");
}

// A second hit only says ouch again: the execution keeps to the first hit's beat.
TEST(Execution, ASecondHitDoesNotPutOffTheExecution)
{
    KillingGame t;
    t.openKill();
    t.clickPet();
    t.advance(300);
    t.clickPet();
    EXPECT_EQ(t.sound.countEffect("oww.wav"), 2);
    t.advance(499);
    EXPECT_NE(t.game.existing<killing::Form2>(), nullptr);
    EXPECT_EQ(t.killingPicture(), "BoomQuibbo3.bmp");
    t.advance(1);
    EXPECT_EQ(t.game.existing<killing::Form2>(), nullptr);
}

// Every step of the shrink and of the slides is drawn, or the player would see
// the pet vanish at once.
TEST(Execution, EveryStepOfTheShrinkAndOfBothSlidesIsDrawn)
{
    KillingGame t;
    FrameRecorder rec;
    t.game.setView(&rec);
    t.openKill();
    t.clickPet();
    t.advance(800);

    ASSERT_GE(rec.frames.size(), 781u);
    for (int i = 0; i <= 780; ++i) {
        const Frame& f = rec.frames[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.width, 780 - i);
        EXPECT_EQ(f.height, 780 - i);
        EXPECT_FALSE(f.labelShown);
    }
    expectSlides(rec.frames, 781, 4300);  // outer height 3975 + 405
}

// The slides run over the window's outer height as it is at that moment.
TEST(Execution, ATallerWindowGivesLongerSlides)
{
    KillingGame t;
    FrameRecorder rec;
    t.game.setView(&rec);
    t.openKill().resizeByPlayer(6180, 5000);  // outer height 5405
    t.clickPet();
    t.advance(800);
    expectSlides(rec.frames, 781, 5400);
}

// With the main window closed, the chase must not build it again (that would
// reset the pet's money); a hit then does build it, to execute him.
TEST(Execution, TheClosedMainWindowIsBuiltOnlyByAnExecution)
{
    KillingGame t;
    killing::Form2& f = t.openKill();
    t.form1().closeByPlayer();
    f.Image1.move({1000, 1000, 780, 675});
    t.kvars().GoingX = 1000;  // reached: the next tick draws a new target
    t.kvars().GoingY = 1000;
    const int draws = t.random.draws();
    t.advance(2000);
    EXPECT_GT(t.random.draws(), draws);
    EXPECT_EQ(t.game.existing<pet::Form1>(), nullptr);

    t.clickPet();
    t.advance(800);
    ASSERT_NE(t.game.existing<pet::Form1>(), nullptr);
    EXPECT_EQ(t.form1().DataLbl.caption(), "Reason of Death: Execution");
    EXPECT_TRUE(t.form1().isShown());
    EXPECT_FALSE(t.game.ended());
}

// The Killing Ground alone keeps the program going once the main window is gone.
TEST(Execution, ClosingTheKillingGroundLastEndsTheProgram)
{
    KillingGame t;
    killing::Form2& f = t.openKill();
    t.form1().closeByPlayer();
    t.advance(1000);
    f.closeByPlayer();
    EXPECT_TRUE(t.game.ended());
    EXPECT_EQ(t.game.existing<pet::Form1>(), nullptr);
}
