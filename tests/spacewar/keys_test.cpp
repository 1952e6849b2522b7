#include "duel_game.h"

#include <gtest/gtest.h>

using spacewartest::DuelGame;
using spacewartest::Side;

// Every duel starts with five slots, the line at half the outer width and a
// target in the right half, drawn without a reseed.
TEST(SpaceWarLoad, SetsSlotsTargetAndCentreLine)
{
    struct Case {
        float r;
        float goingX;
        float goingY;
    };
    const Case cases[] = {
        {0.0f, 3112.5f, 0.0f},
        {0.5f, 4668.5f, 2002.0f},
        {0.99999994f, 6224.5f, 4004.0f},  // just below W and H
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        DuelGame t;
        t.game.dispatch([&] { t.f().close(); });
        t.random.push(c.r);
        t.random.push(c.r);
        spacewar::Form6& f = t.f();
        f.show();
        EXPECT_TRUE(t.vars().GoingX.sameAs(qb::Value::single(c.goingX)));
        EXPECT_TRUE(t.vars().GoingY.sameAs(qb::Value::single(c.goingY)));
        EXPECT_TRUE(t.vars().MaxLasers.sameAs(qb::Value::integer(5)));
        EXPECT_EQ(t.random.reseeds(), 0);
        EXPECT_EQ(f.width(), DuelGame::kW);
        EXPECT_EQ(f.height(), DuelGame::kH);
        EXPECT_EQ(f.Line1.ends().x1, 3112.5);
        EXPECT_EQ(f.Line1.ends().x2, 3112.5);
        EXPECT_EQ(f.Line1.ends().y1, 0);
        EXPECT_EQ(f.Line1.ends().y2, DuelGame::kH);
    }
}

// Five slots, lowest first, one beep each; a sixth "s" beeps twice and does
// nothing else, not even the clamp at the line.
TEST(SpaceWarKeys, SixShotsFillFiveSlotsAndTheSixthBeepsTwice)
{
    DuelGame t;
    spacewar::Form6& f = t.f();
    for (int shot = 1; shot <= 5; ++shot) {
        t.type("2s");
        EXPECT_EQ(t.flying(Side::Blue).back(), shot);
        EXPECT_EQ(t.beeps(), shot);
        const tk::Shape& laser = f.BlueLaser[shot];
        EXPECT_TRUE(laser.visible());
        EXPECT_EQ(laser.left(), 480 + 855);
        EXPECT_EQ(laser.top(), 1440 + 75 * shot + 30);
        EXPECT_EQ(laser.width(), 300);
        EXPECT_EQ(laser.height(), 90);
    }
    f.Image1.setLeft(3112.5 - 855 + 45);
    t.type("s");
    EXPECT_EQ(t.flying(Side::Blue), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(t.beeps(), 7);
    EXPECT_EQ(f.Image1.left(), 3112.5 - 855 + 45);
    EXPECT_EQ(t.vars().BlueInFlight[6], qb::Value());
}

// A freed slot is the next one taken, even with higher slots in flight.
TEST(SpaceWarKeys, TheNextShotTakesTheLowestFreeSlot)
{
    DuelGame t;
    spacewar::Form6& f = t.f();
    f.Image1.setTop(3000);  // below the computer's jet, which climbs to the top
    t.type("s");
    f.Image1.setLeft(3000);
    t.type("s");  // slot 2 starts from past the line, furthest right
    ASSERT_EQ(f.BlueLaser[2].left(), 3855);
    f.Image1.setLeft(480);
    t.type("sss");
    t.tick(24);  // slot 2 passes W
    ASSERT_EQ(t.flying(Side::Blue), (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(t.vars().BlueInFlight[2], 0);
    t.type("s");
    EXPECT_EQ(t.flying(Side::Blue), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(f.BlueLaser[2].left(), 480 + 855);
}

// A shot flies from the tick after it was fired, 100 twips a tick.
TEST(SpaceWarKeys, ANewLaserFirstMovesOnTheNextTick)
{
    DuelGame t;
    t.advance(50);
    t.type("s");
    EXPECT_EQ(t.f().BlueLaser[1].left(), 1335);
    t.advance(5);
    EXPECT_EQ(t.f().BlueLaser[1].left(), 1435);
    t.tick();
    EXPECT_EQ(t.f().BlueLaser[1].left(), 1535);
}

// Any key first holds the jet's right edge at the centre line, then moves it:
// exact characters only, so "S" is no shot.
TEST(SpaceWarKeys, EveryKeyClampsAtTheLineBeforeItMoves)
{
    constexpr qb::Twips kLine = 3112.5;
    struct Case {
        char key;
        qb::Twips edgeBefore;  // the jet's right edge against the line
        qb::Twips edgeAfter;
        qb::Twips topMove;
    };
    const Case cases[] = {
        {'S', -30, -30, 0}, {'S', 0, 0, 0},  {'S', 45, 0, 0},     {'x', -30, -30, 0}, {'x', 0, 0, 0},
        {'x', 45, 0, 0},    {'8', -30, -30, -75}, {'8', 0, 0, -75}, {'8', 45, 0, -75},  {'2', 45, 0, 75},
        {'4', 45, -75, 0},  {'6', -30, 45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " from " + std::to_string(c.edgeBefore));
        DuelGame t;
        spacewar::Form6& f = t.f();
        f.Image1.setLeft(kLine + c.edgeBefore - 855);
        t.type(std::string(1, c.key));
        EXPECT_EQ(f.Image1.left() + f.Image1.width() - kLine, c.edgeAfter);
        EXPECT_EQ(f.Image1.top(), 1440 + c.topMove);
        EXPECT_EQ(t.beeps(), 0);
        EXPECT_TRUE(t.flying(Side::Blue).empty());
    }
}

// The line follows the window's size at once; the jet meets it at the next key.
TEST(SpaceWarKeys, AfterAResizeTheNextKeyHoldsTheJetAtTheNewLine)
{
    DuelGame t;
    spacewar::Form6& f = t.f();
    f.Image1.setLeft(4000);
    f.resizeByPlayer(7605, 4500);
    EXPECT_EQ(f.Line1.ends().x1, 3862.5);
    EXPECT_EQ(f.Line1.ends().x2, 3862.5);
    EXPECT_EQ(f.Line1.ends().y2, 4905);
    EXPECT_EQ(f.Image1.left(), 4000);
    t.type("8");
    EXPECT_EQ(f.Image1.left() + f.Image1.width(), 3862.5);
}
