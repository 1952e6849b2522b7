#include "duel_game.h"

#include <gtest/gtest.h>

using spacewartest::DuelGame;
using spacewartest::Side;

namespace {

// The jets as laid out: the computer's at 4395, 1320, the player's at 480, 1440,
// both 855 x 645. The computer's moves only after the lasers are tested.
struct Jet {
    qb::Twips l, t;
};
constexpr Jet kComputer{4395, 1320};
constexpr Jet kPlayer{480, 1440};
constexpr qb::Twips kJetW = 855, kJetH = 645;

}  // namespace

// A hit needs the laser's left edge strictly inside the jet and the two strictly
// overlapping in height; edges that only touch are misses, for both sides.
TEST(SpaceWarLasers, HitsOnlyStrictlyInsideTheJet)
{
    struct Case {
        const char* what;
        qb::Twips dx;  // the laser's left after its move, from the jet's left
        qb::Twips dy;  // the laser's top, from the jet's top
        bool hit;
    };
    const auto cases = [](qb::Twips laserH) {
        return std::vector<Case>{
            {"left edge on L", 0, 100, false},
            {"left edge on L + Wj", kJetW, 100, false},
            {"just inside", 1, 100, true},
            {"just inside the right edge", kJetW - 1, 100, true},
            {"lower edge on T", 400, -laserH, false},
            {"lower edge just below T", 400, -laserH + 1, true},
            {"top on T + Hj", 400, kJetH, false},
            {"top just above T + Hj", 400, kJetH - 1, true},
            {"only the right part over the jet", -150, 100, false},
        };
    };
    for (const Side side : {Side::Blue, Side::Red}) {
        const bool blue = side == Side::Blue;
        const Jet jet = blue ? kComputer : kPlayer;
        for (const Case& c : cases(blue ? 90 : 105)) {
            SCOPED_TRACE(std::string(blue ? "blue: " : "red: ") + c.what);
            DuelGame t;
            const qb::Twips before = jet.l + c.dx + (blue ? -100 : 100);
            t.launch(side, 1, before, jet.t + c.dy);
            t.tick();
            if (c.hit) {
                EXPECT_EQ(t.dialogs.texts(), (std::vector<std::string>{blue ? "You Win!" : "You Lose!"}));
                EXPECT_EQ(t.game.existing<spacewar::Form6>(), nullptr);
            } else {
                EXPECT_TRUE(t.dialogs.texts().empty());
                EXPECT_EQ(t.flying(side), (std::vector<int>{1}));
            }
        }
    }
}

// A laser leaves only once it is past the edge: blue beyond W, red below 0,
// while still partly in the window. Its slot is free again.
TEST(SpaceWarLasers, LeaveOnlyPastTheEdge)
{
    DuelGame t;
    t.launch(Side::Blue, 1, DuelGame::kW - 100, 3500);
    t.launch(Side::Red, 1, 100, 3500);
    t.tick();
    EXPECT_EQ(t.f().BlueLaser[1].left(), DuelGame::kW);
    EXPECT_EQ(t.f().RedLaser[1].left(), 0);
    t.tick();
    EXPECT_TRUE(t.flying(Side::Blue).empty());
    EXPECT_TRUE(t.flying(Side::Red).empty());
    EXPECT_EQ(t.vars().BlueInFlight[1], 0);
    EXPECT_EQ(t.vars().RedInFlight[1], 0);
    EXPECT_TRUE(t.vars().BlueInFlight[1].isNumber());
}

// Blue lasers are tested first: with both sides hitting in one tick the player
// wins, and the rest of the tick (red lasers, the computer's move and fire) never runs.
TEST(SpaceWarLasers, ABlueHitEndsTheTickBeforeAnythingElse)
{
    DuelGame t;
    t.launch(Side::Blue, 1, kComputer.l, kComputer.t + 100);
    t.launch(Side::Blue, 2, kComputer.l, kComputer.t + 200);
    t.launch(Side::Red, 1, kPlayer.l + 300, kPlayer.t + 100);
    t.random.push(0.17f);  // a winning fire draw, had the tick gone on
    bool looked = false;
    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] {
        spacewar::Form6& f = *t.game.existing<spacewar::Form6>();
        EXPECT_EQ(f.BlueLaser[1].left(), kComputer.l + 100);
        EXPECT_EQ(f.BlueLaser[2].left(), kComputer.l);  // neither moved nor tested
        EXPECT_EQ(f.RedLaser[1].left(), kPlayer.l + 300);
        EXPECT_EQ(f.Image2.left(), kComputer.l);
        EXPECT_EQ(f.Image1.top(), kPlayer.t);
        EXPECT_EQ(t.flying(Side::Red), (std::vector<int>{1}));
        EXPECT_EQ(t.random.draws(), 2);  // the two of Load
        looked = true;
    });
    t.tick();
    EXPECT_TRUE(looked);
    EXPECT_EQ(t.dialogs.texts(), (std::vector<std::string>{"You Win!"}));
}

// The computer fires when the whole part of r x 30 is 5: from its left edge,
// 45 below its top, into the lowest free slot; it never fires with all five flying.
TEST(SpaceWarLasers, TheComputerFiresOnAFiveInThirty)
{
    struct Case {
        float r;
        bool fires;
    };
    for (const Case c : {Case{0.1666f, false}, Case{0.1667f, true}, Case{0.1999f, true}, Case{0.2f, false}}) {
        SCOPED_TRACE(c.r);
        DuelGame t;
        t.random.push(c.r);
        t.tick();
        EXPECT_EQ(t.random.reseeds(), 1);
        if (!c.fires) {
            EXPECT_TRUE(t.flying(Side::Red).empty());
            continue;
        }
        ASSERT_EQ(t.flying(Side::Red), (std::vector<int>{1}));
        const tk::Shape& laser = t.f().RedLaser[1];
        EXPECT_TRUE(laser.visible());
        EXPECT_EQ(laser.left(), kComputer.l - 100);  // where the jet stands after its move
        EXPECT_EQ(laser.top(), kComputer.t - 100 + 45);
        EXPECT_EQ(laser.width(), 300);
        EXPECT_EQ(laser.height(), 105);
        t.tick();
        EXPECT_EQ(laser.left(), kComputer.l - 200);
    }

    DuelGame full;
    for (int slot = 1; slot <= 5; ++slot) full.launch(Side::Red, slot, 5000, 3500);
    full.random.push(0.17f);
    full.tick();
    EXPECT_EQ(full.flying(Side::Red), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(full.sound.events().size(), 0u);
}
