#include "school_game.h"

#include <gtest/gtest.h>

using school::Form7;
using school::Form8;
using schooltest::SchoolGame;

namespace {

constexpr const char* kShupReply =
    "So ya want me to shup, a? Well I'll show you, I'm gonna use my patented 'Mana Death Satan Blast-Master 2000 "
    "Spell!'";
constexpr const char* kMoneyReply = "Well I don't want you stinkin' money no more, now you must not live.";
constexpr const char* kApology =
    "Now that you put it that way I guess it is asking alot, sorry for the inconvenience.";

}  // namespace

// Each answer gets its own reply; the walk stays still behind the reply, and
// only after it do the bully's frames (two answers) or the walk (the third) go on.
TEST(Bully, EachAnswerGetsItsReplyAndItsRoad)
{
    struct Case {
        tk::OptionButton Form8::*answer;
        const char* reply;
        bool spell;
    };
    const Case cases[] = {
        {nullptr, kShupReply, true},  // the button pressed without touching the options
        {&Form8::Option2, kMoneyReply, true},
        {&Form8::Option3, kApology, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        SchoolGame t;
        t.walkToTheBully();
        Form7& w = t.walk();
        Form8& bully = t.game.window<Form8>();
        EXPECT_EQ(bully.Label1.caption(), "Hey, I'm Bully McGub. Gimme all yo money.");
        EXPECT_TRUE(bully.Option1.value());

        if (c.answer) (bully.*c.answer).choose();
        bool stillBehindTheReply = false;
        t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] {
            t.advance(3000);
            stillBehindTheReply = !w.Timer1.enabled() && !w.Timer2.enabled() && w.Image3.visible();
        });
        bully.Command1.click();

        EXPECT_EQ(t.dialogs.texts(), std::vector<std::string>{c.reply});
        EXPECT_EQ(t.dialogs.messages().at(0).buttons, tk::MsgButtons::Ok);
        EXPECT_TRUE(stillBehindTheReply);
        EXPECT_EQ(t.game.existing<Form8>(), nullptr);
        EXPECT_TRUE(w.isShown());
        EXPECT_EQ(w.Timer2.enabled(), c.spell);
        EXPECT_EQ(w.Timer1.enabled(), !c.spell);
        EXPECT_EQ(w.Image3.visible(), c.spell);
        EXPECT_FALSE(t.game.ended());
    }
}

// The spell road: three bully frames, nine spell frames, the rise drawn at each
// of its 442 places, then "GAME OVER!" over an empty road, and the end. No
// fourth bully frame and no tenth spell frame is asked for: the fixture has
// none, and a request would end the game with a message of its own.
TEST(Bully, TheSpellRoadEndsTheGame)
{
    for (tk::OptionButton Form8::*answer : {&Form8::Option1, &Form8::Option2}) {
        SchoolGame t;
        t.walkToTheBully();
        Form7& w = t.walk();
        t.answerTheBully(answer);
        const std::int64_t closed = t.clock.nowMs();
        const auto at = [&](std::int64_t ms) { t.advance(closed + ms - t.clock.nowMs()); };

        at(499);
        EXPECT_EQ(t.shown(w.Image3), "(layout picture)");
        for (int n = 1; n <= 3; ++n) {
            at(500 * n);
            EXPECT_EQ(t.shown(w.Image3), "bully" + std::to_string(n) + ".bmp");
        }
        at(2499);
        EXPECT_EQ(t.shown(w.Image3), "bully3.bmp");
        EXPECT_EQ(t.shown(w.Image2), "RaceQuibbo1.bmp");
        EXPECT_TRUE(w.Timer3.enabled() && !w.Timer2.enabled());
        for (int n = 1; n <= 9; ++n) {
            at(2000 + 500 * n);
            EXPECT_EQ(t.shown(w.Image2), "Spell" + std::to_string(n) + ".bmp");
        }
        EXPECT_EQ(w.Image3.top(), 2205);
        EXPECT_EQ(t.view.drawsOf("Form7"), 0);

        qb::Twips topInTheBox = -1;
        bool hiddenInTheBox = false;
        int drawsInTheBox = 0;
        t.dialogs.answerNext(tk::MsgAnswer::Ok, [&] {
            topInTheBox = w.Image3.top();
            hiddenInTheBox = !w.Image3.visible();
            drawsInTheBox = t.view.drawsOf("Form7");
        });
        at(6999);
        EXPECT_EQ(t.dialogs.messages().size(), 1u);
        at(7000);
        ASSERT_EQ(t.dialogs.messages().size(), 2u);
        EXPECT_EQ(t.dialogs.messages()[1].text, "GAME OVER!");
        EXPECT_EQ(t.dialogs.messages()[1].atMs, closed + 7000);
        EXPECT_EQ(topInTheBox, 0);
        EXPECT_TRUE(hiddenInTheBox);
        EXPECT_EQ(drawsInTheBox, 442);
        EXPECT_TRUE(t.game.ended());
        EXPECT_EQ(t.shown(w.Image2), "Spell9.bmp");
        t.advance(5000);
        EXPECT_EQ(t.dialogs.messages().size(), 2u);
    }
}
