#include "school_game.h"

#include "school/bubbles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using school::Form10;
using school::Form9;
using schooltest::SchoolGame;

namespace {

constexpr const char* kQuestion = "So, do ya wanna be like all the cool kids and chug some wacky tabacky?";
constexpr const char* kHidden = "-";

// A bubble's words while all four of its controls show, kHidden while none
// does, and a mark of its own for a bubble half shown.
std::string bubble(const tk::Label& words, const tk::Shape& oval, const tk::ControlArray<tk::Line>& tail)
{
    const std::array<bool, 4> parts{words.visible(), oval.visible(), tail[0].visible(), tail[1].visible()};
    if (std::all_of(parts.begin(), parts.end(), [](bool v) { return v; })) return words.caption();
    if (std::none_of(parts.begin(), parts.end(), [](bool v) { return v; })) return kHidden;
    return "(partly shown)";
}

// The four bubbles: the pet's, Chubs's, Hopscotch's and Spunky's.
using Bubbles = std::array<std::string, 4>;

Bubbles bubbles(const Form9& f)
{
    return {bubble(f.QuibboWord, f.QuibboTalk, f.QuibboLine), bubble(f.ChubsWord, f.ChubsTalk, f.ChubsLine),
            bubble(f.HopscotchWord, f.HopscotchTalk, f.HopscotchLine),
            bubble(f.SpunkyWord, f.SpunkyTalk, f.SpunkyLine)};
}

struct Step {
    std::int64_t atMs;
    Bubbles shown;
};

// The conversation up to the question, counted from the window's opening.
const Step kBeforeTheQuestion[] = {
    {3000, {kHidden, kHidden, kHidden, "Psst... Hop Scotch."}},
    {5000, {kHidden, kHidden, "Geez, I'm tryin to learn, what?", kHidden}},
    {8000, {kHidden, kHidden, kHidden, "Well, some ones a wuss ..."}},
    {10000, {kHidden, kHidden, kHidden, "... and It ain't me."}},
    {12000, {kHidden, kHidden, kHidden, "So, you wanna have some..."}},
    {14500, {kHidden, kHidden, kHidden, "...wacky tabacky after class?"}},
    {17500, {kHidden, kHidden, "Well, I don't know...", kHidden}},
    {19500, {kHidden, kHidden, kHidden, "Cmon' all the cool ..."}},
    {22500, {kHidden, kHidden, kHidden, ".. kids are doin it."}},
    {24500, {kHidden, kHidden, "I'm goin only if Quibbo is...", kHidden}},
};
constexpr std::int64_t kQuestionAtMs = 26500;

// Notes whether the teacher still stood when the class window closed.
class TeacherWatch : public tk::testing::RecordingView {
public:
    void windowClosed(tk::Window& w) override
    {
        if (w.name() == "Form9") teacherAtClose = static_cast<Form9&>(w).Image2.visible();
        RecordingView::windowClosed(w);
    }
    std::optional<bool> teacherAtClose;
};

}  // namespace

// The whole class for either answer: each step comes at its time with exactly
// its bubbles; the question is asked once, with the chain held behind it (30 s
// pass behind a Yes, none behind a No); the last two steps follow the answer
// by 2 and 4 s; Chubs never speaks, and the teacher goes only at the end.
TEST(Class, TheConversationRunsStepByStepForEitherAnswer)
{
    struct Case {
        tk::MsgAnswer answer;
        std::int64_t behindTheBoxMs;
        const char* quibbo;
        const char* spunky;
        int wacky;
    };
    const Case cases[] = {
        {tk::MsgAnswer::Yes, 30000, "I wanna play", "Bonus, see ya after class.", 1},
        {tk::MsgAnswer::No, 0, "I'm a wuss.", "Well, fine, wuss.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quibbo);
        SchoolGame t;
        TeacherWatch watch;
        t.game.setView(&watch);
        t.game.show<Form9>();
        Form9& f = t.classroom();
        const auto until = [&](std::int64_t ms) { t.advance(ms - t.clock.nowMs()); };

        Bubbles before{kHidden, kHidden, kHidden, kHidden};
        for (const Step& s : kBeforeTheQuestion) {
            SCOPED_TRACE(s.atMs);
            until(s.atMs - 1);
            EXPECT_EQ(bubbles(f), before);
            until(s.atMs);
            EXPECT_EQ(bubbles(f), s.shown);
            EXPECT_TRUE(f.Image2.visible());
            before = s.shown;
        }

        Bubbles inTheBox;
        bool chainHeld = false;
        t.dialogs.answerNext(c.answer, [&] {
            inTheBox = bubbles(f);
            t.advance(c.behindTheBoxMs);
            chainHeld = !f.Timer11.enabled() && !f.Timer12.enabled();
        });
        until(kQuestionAtMs - 1);
        EXPECT_TRUE(t.dialogs.messages().empty());
        until(kQuestionAtMs);
        ASSERT_EQ(t.dialogs.messages().size(), 1u);
        EXPECT_EQ(t.dialogs.messages()[0].text, kQuestion);
        EXPECT_EQ(t.dialogs.messages()[0].buttons, tk::MsgButtons::YesNo);
        EXPECT_EQ(t.dialogs.messages()[0].atMs, kQuestionAtMs);
        EXPECT_EQ(inTheBox, (Bubbles{kHidden, kHidden, "...So how about it, Quibbo?", kHidden}));
        EXPECT_TRUE(chainHeld);

        const std::int64_t answered = t.clock.nowMs();
        EXPECT_EQ(answered, kQuestionAtMs + c.behindTheBoxMs);
        EXPECT_EQ(bubbles(f), (Bubbles{c.quibbo, kHidden, "...So how about it, Quibbo?", kHidden}));
        EXPECT_EQ(f.vars().Wacky, c.wacky);

        until(answered + 1999);
        EXPECT_EQ(bubbles(f)[0], c.quibbo);
        until(answered + 2000);
        EXPECT_EQ(bubbles(f), (Bubbles{kHidden, kHidden, kHidden, c.spunky}));
        EXPECT_TRUE(f.Image2.visible());

        until(answered + 3999);
        EXPECT_EQ(t.game.existing<Form10>(), nullptr);
        EXPECT_TRUE(t.classroom().isShown());
        until(answered + 4000);
        EXPECT_EQ(t.game.existing<Form9>(), nullptr);
        ASSERT_NE(t.game.existing<Form10>(), nullptr);
        EXPECT_TRUE(t.game.existing<Form10>()->isShown());
        EXPECT_EQ(watch.teacherAtClose, false);
        EXPECT_EQ(t.dialogs.messages().size(), 1u);
        EXPECT_FALSE(t.game.ended());
    }
}

// Each bubble routine shows and hides its own four controls and no other; a
// flag other than 1 or 0 leaves them as they are.
TEST(Class, BubbleRoutinesShowOnOneHideOnZeroAndIgnoreOtherFlags)
{
    using Routine = void (*)(Form9&, std::int16_t);
    const Routine routines[] = {school::ShowQuibboBubble, school::ShowChubsBubble, school::ShowHopscotchBubble,
                                school::ShowSpunkyBubble};
    for (int who = 0; who < 4; ++who) {
        SCOPED_TRACE(who);
        SchoolGame t;
        Form9& f = t.classroom();
        f.QuibboWord.setCaption("a");
        f.ChubsWord.setCaption("b");
        f.HopscotchWord.setCaption("c");
        f.SpunkyWord.setCaption("d");
        const auto onlyThisOne = [&] {
            Bubbles expected{kHidden, kHidden, kHidden, kHidden};
            expected[who] = std::string(1, static_cast<char>('a' + who));
            return expected;
        }();
        const Bubbles none{kHidden, kHidden, kHidden, kHidden};

        routines[who](f, 2);
        EXPECT_EQ(bubbles(f), none);
        routines[who](f, 1);
        EXPECT_EQ(bubbles(f), onlyThisOne);
        routines[who](f, -1);
        EXPECT_EQ(bubbles(f), onlyThisOne);
        routines[who](f, 0);
        EXPECT_EQ(bubbles(f), none);
    }
}

// The bubbles lie in front of everything, and within a bubble the words lie
// over the oval, the oval over the tail.
TEST(Class, BubblesLieInFrontOfTheClass)
{
    SchoolGame t;
    Form9& f = t.classroom();
    const std::vector<tk::Drawn*> order = f.drawnBackToFront();
    const auto at = [&](const tk::Drawn& d) { return std::find(order.begin(), order.end(), &d) - order.begin(); };
    EXPECT_EQ(at(f.Image1), 0);
    EXPECT_GT(at(f.SpunkyLine[1]), at(f.Label1));
    EXPECT_GT(at(f.HopscotchTalk), at(f.HopscotchLine[0]));
    EXPECT_GT(at(f.HopscotchWord), at(f.HopscotchTalk));
    EXPECT_EQ(at(f.QuibboWord), static_cast<long>(order.size()) - 1);
    EXPECT_GT(at(f.Label1), at(f.Shape4));  // the teacher's words over his bubble
    EXPECT_GT(at(f.Shape3), at(f.Shape2));  // the sun seen through the pane
}
