#include "scenes/form14.h"
#include "scenes_game.h"

#include <gtest/gtest.h>

using scenes::Form14;
using scenestest::ScenesGame;

// 50 twips off each side a tick, a side stopping at 0, toward the top-left
// corner; the other picture stays as laid out.
TEST(ShrinkingPicture, ShrinksToNothingAndStops)
{
    struct Step {
        int ticks;
        qb::Twips width, height;
    };
    const Step steps[] = {{0, 780, 675}, {13, 130, 25}, {14, 80, 0}, {15, 30, 0}, {16, 0, 0}, {17, 0, 0}, {40, 0, 0}};
    ScenesGame t;
    t.game.show<Form14>();
    Form14& f = t.game.window<Form14>();
    int done = 0;
    for (const Step& s : steps) {
        t.advance(static_cast<std::int64_t>(s.ticks - done) * tk::kTimerResolutionMs);
        done = s.ticks;
        EXPECT_EQ(f.Image1.width(), s.width) << s.ticks << " ticks";
        EXPECT_EQ(f.Image1.height(), s.height) << s.ticks << " ticks";
        EXPECT_EQ(f.Image1.left(), 840);
        EXPECT_EQ(f.Image1.top(), 840);
        EXPECT_EQ(f.Image2.rect().width, 780);
        EXPECT_EQ(f.Image2.rect().height, 675);
    }
}
