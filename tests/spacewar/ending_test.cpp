#include "duel_game.h"

#include <gtest/gtest.h>

using spacewar::Form6;
using spacewartest::DuelGame;
using spacewartest::Side;

namespace {

// A blue laser in the last slot that hits the computer's jet (standing at `top`)
// on the next tick.
void aimAtComputer(DuelGame& t, qb::Twips top)
{
    t.f().Image2.setTop(top);
    t.launch(Side::Blue, 5, 4395, top + 100);
}

}  // namespace

// The hit jet falls through every twip down to the window's height before the
// box opens; the window is drawn once per pixel of the fall, and not at all
// for a jet already below the field.
TEST(SpaceWarEnding, TheHitJetFallsToTheBottomBeforeTheBox)
{
    struct Case {
        qb::Twips top;
        qb::Twips topAtBox;
    };
    for (const Case c : {Case{1320.5, 4004.5}, Case{4005, 4005}, Case{4015, 4015}}) {
        SCOPED_TRACE(c.top);
        DuelGame t;
        aimAtComputer(t, c.top);
        const int drawsBefore = t.view.drawsOf("Form6");
        bool looked = false;
        t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] {
            Form6& f = *t.game.existing<Form6>();
            EXPECT_EQ(f.Image2.top(), c.topAtBox);
            const int draws = t.view.drawsOf("Form6") - drawsBefore;
            EXPECT_LE(draws, static_cast<int>(std::max<qb::Twips>(DuelGame::kH - c.top, 0) / 15) + 1);
            EXPECT_GE(draws, static_cast<int>(std::max<qb::Twips>(DuelGame::kH - c.top, 0) / 15) - 1);
            EXPECT_FALSE(f.Timer1.enabled());
            EXPECT_EQ(t.beeps(), 1);
            looked = true;
        });
        t.tick();
        EXPECT_TRUE(looked);
        EXPECT_EQ(t.game.existing<Form6>(), nullptr);
    }
}

// The player loses the same way, his own jet falling.
TEST(SpaceWarEnding, ARedHitDropsThePlayersJetAndLoses)
{
    DuelGame t;
    t.launch(Side::Red, 3, 480 + 500, 1440 + 100);
    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] { EXPECT_EQ(t.game.existing<Form6>()->Image1.top(), DuelGame::kH); });
    t.tick();
    EXPECT_EQ(t.dialogs.texts(), (std::vector<std::string>{"You Lose!"}));
    EXPECT_EQ(t.game.existing<Form6>(), nullptr);
}

// Time behind the box moves nothing of the duel and brings no second ending.
TEST(SpaceWarEnding, NothingMovesBehindTheBox)
{
    DuelGame t;
    t.launch(Side::Red, 1, 3000, 3500);
    t.launch(Side::Blue, 2, 1000, 3500);
    aimAtComputer(t, 1320);
    t.random.thenAlways(0.17f);  // the computer would fire every tick
    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] {
        Form6& f = *t.game.existing<Form6>();
        const auto places = [&] {
            return std::vector<qb::Twips>{f.RedLaser[1].left(), f.BlueLaser[2].left(), f.Image1.left(),
                                          f.Image1.top(),       f.Image2.left(),      f.Image2.top()};
        };
        const auto before = places();
        t.advance(1000);
        EXPECT_EQ(places(), before);
        EXPECT_EQ(t.flying(Side::Red), (std::vector<int>{1}));
    });
    t.tick();
    EXPECT_EQ(t.dialogs.texts().size(), 1u);
    EXPECT_EQ(t.game.existing<Form6>(), nullptr);
}

// A close box used behind the box ends the duel once; the box then closes this
// duel, builds no other, and a new showing starts afresh.
TEST(SpaceWarEnding, ClosedBehindTheBoxThenReopenedStartsAfresh)
{
    DuelGame t;
    t.type("s");
    aimAtComputer(t, 1320);
    const int drawsBeforeBox = t.random.draws();
    t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] { t.game.existing<Form6>()->closeByPlayer(); });
    t.tick();
    EXPECT_EQ(t.game.existing<Form6>(), nullptr);
    EXPECT_EQ(t.view.closed(), (std::vector<std::string>{"Form6"}));
    EXPECT_EQ(t.random.draws(), drawsBeforeBox);

    t.game.show<Form6>();
    Form6& f = t.f();
    EXPECT_EQ(f.Image1.left(), 480);
    EXPECT_EQ(f.Image1.top(), 1440);
    EXPECT_EQ(f.Image2.left(), 4395);
    EXPECT_EQ(f.Image2.top(), 1320);
    EXPECT_TRUE(t.flying(Side::Blue).empty());
    EXPECT_TRUE(t.flying(Side::Red).empty());
    EXPECT_EQ(t.vars().BlueInFlight[1], 0);
    EXPECT_TRUE(f.Timer1.running());
    t.type("s");
    EXPECT_EQ(t.flying(Side::Blue), (std::vector<int>{1}));
}
