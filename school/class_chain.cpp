// The conversation in class, one step a timer. A step that shows a bubble sets
// its words in the same tick, so a bubble never shows its old words.

#include "school/bubbles.h"
#include "school/form10.h"
#include "school/form9.h"

namespace school {

namespace {
constexpr std::int16_t kShow = 1;
constexpr std::int16_t kHide = 0;
constexpr const char* kQuestion = "So, do ya wanna be like all the cool kids and chug some wacky tabacky?";
}  // namespace

void Form9::handOn(tk::Timer& done, tk::Timer& next)
{
    done.setEnabled(false);
    next.setEnabled(true);
}

void Form9::spunkyWhispers()
{
    ShowSpunkyBubble(*this, kShow);
    SpunkyWord.setCaption("Psst... Hop Scotch.");
    handOn(Timer1, Timer2);
}

void Form9::hopscotchAnswers()
{
    ShowHopscotchBubble(*this, kShow);
    HopscotchWord.setCaption("Geez, I'm tryin to learn, what?");
    ShowSpunkyBubble(*this, kHide);
    handOn(Timer2, Timer3);
}

void Form9::spunkyCallsSomeoneAWuss()
{
    ShowHopscotchBubble(*this, kHide);
    ShowSpunkyBubble(*this, kShow);
    SpunkyWord.setCaption("Well, some ones a wuss ...");
    handOn(Timer3, Timer4);
}

void Form9::spunkyPraisesHimself()
{
    SpunkyWord.setCaption("... and It ain't me.");
    handOn(Timer4, Timer5);
}

void Form9::spunkyOffers()
{
    SpunkyWord.setCaption("So, you wanna have some...");
    handOn(Timer5, Timer6);
}

void Form9::spunkyNamesIt()
{
    SpunkyWord.setCaption("...wacky tabacky after class?");
    handOn(Timer6, Timer7);
}

void Form9::hopscotchHesitates()
{
    ShowSpunkyBubble(*this, kHide);
    ShowHopscotchBubble(*this, kShow);
    HopscotchWord.setCaption("Well, I don't know...");
    handOn(Timer7, Timer8);
}

void Form9::spunkyPresses()
{
    ShowSpunkyBubble(*this, kShow);
    ShowHopscotchBubble(*this, kHide);
    SpunkyWord.setCaption("Cmon' all the cool ...");
    handOn(Timer8, Timer9);
}

void Form9::spunkyPointsToTheCoolKids()
{
    SpunkyWord.setCaption(".. kids are doin it.");
    handOn(Timer9, Timer10);
}

void Form9::hopscotchNamesQuibbo()
{
    ShowSpunkyBubble(*this, kHide);
    ShowHopscotchBubble(*this, kShow);
    HopscotchWord.setCaption("I'm goin only if Quibbo is...");
    handOn(Timer10, Timer11);
}

void Form9::askQuibbo()
{
    HopscotchWord.setCaption("...So how about it, Quibbo?");
    // Ticks go on behind the box: off before it opens, so the question comes once,
    // and the next step is started only by the answer, however long it takes.
    Timer11.setEnabled(false);
    const bool yes = game().msgBox(kQuestion, tk::MsgButtons::YesNo) == tk::MsgAnswer::Yes;
    ShowQuibboBubble(*this, kShow);
    QuibboWord.setCaption(yes ? "I wanna play" : "I'm a wuss.");
    vars_.Wacky = yes ? 1 : 0;
    Timer12.setEnabled(true);
}

void Form9::spunkyReplies()
{
    ShowHopscotchBubble(*this, kHide);
    ShowQuibboBubble(*this, kHide);
    ShowSpunkyBubble(*this, kShow);
    if (vars_.Wacky == 1) SpunkyWord.setCaption("Bonus, see ya after class.");
    if (vars_.Wacky == 0) SpunkyWord.setCaption("Well, fine, wuss.");
    handOn(Timer12, Timer13);
}

void Form9::classEnds()
{
    ShowSpunkyBubble(*this, kHide);
    Image2.setVisible(false);
    Timer13.setEnabled(false);
    game().show<Form10>();
    close();
}

}  // namespace school
