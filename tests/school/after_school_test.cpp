#include "school_game.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using school::Form10;
using schooltest::SchoolGame;

// Sixteen frames, each once, 300 ms apart from 2.3 s on, untouched by the later
// ticks of the starting timer at 4 and 6 s; then one "Game Over!" at 7.1 s,
// with 10 s passing behind it and no frame after, and the program ends.
TEST(AfterSchool, SixteenFramesThenOneGameOver)
{
    SchoolGame t;
    t.game.show<Form10>();
    Form10& f = t.game.window<Form10>();
    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] { t.advance(10000); });

    std::vector<std::pair<std::int64_t, std::string>> frames;
    std::string last = t.shown(f.Image1);
    EXPECT_EQ(last, "(layout picture)");
    while (!t.game.ended() && t.clock.nowMs() < 20000) {
        t.advance(50);
        if (const std::string now = t.shown(f.Image1); now != last) frames.emplace_back(t.clock.nowMs(), last = now);
    }

    std::vector<std::pair<std::int64_t, std::string>> expected;
    for (int n = 1; n <= 16; ++n) expected.emplace_back(2300 + 300 * (n - 1), "Smokin" + std::to_string(n) + ".bmp");
    EXPECT_EQ(frames, expected);
    ASSERT_EQ(t.dialogs.messages().size(), 1u);
    EXPECT_EQ(t.dialogs.messages()[0].text, "Game Over!");
    EXPECT_EQ(t.dialogs.messages()[0].atMs, 7100);
    EXPECT_TRUE(t.game.ended());
    EXPECT_EQ(t.shown(f.Image1), "Smokin16.bmp");
}
