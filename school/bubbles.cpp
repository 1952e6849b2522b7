/*
 * One helper switches a pupil's whole bubble, and the public functions only choose whose controls
 * it gets.
 */
#include "school/bubbles.h"

#include "school/form9.h"

namespace school {

namespace {

void showBubble(tk::ControlArray<tk::Line>& tail, tk::Shape& oval, tk::Label& words, std::int16_t flag)
{
    // Without this test a flag such as 2 would make shown false and hide the bubble instead of
    // leaving it as it is.
    if (flag != 0 && flag != 1) return;
    const bool shown = flag == 1;
    tail[0].setVisible(shown);
    tail[1].setVisible(shown);
    oval.setVisible(shown);
    words.setVisible(shown);
}

}  // namespace

void ShowQuibboBubble(Form9& f, std::int16_t flag) { showBubble(f.QuibboLine, f.QuibboTalk, f.QuibboWord, flag); }
void ShowChubsBubble(Form9& f, std::int16_t flag) { showBubble(f.ChubsLine, f.ChubsTalk, f.ChubsWord, flag); }
void ShowHopscotchBubble(Form9& f, std::int16_t flag)
{
    showBubble(f.HopscotchLine, f.HopscotchTalk, f.HopscotchWord, flag);
}
void ShowSpunkyBubble(Form9& f, std::int16_t flag) { showBubble(f.SpunkyLine, f.SpunkyTalk, f.SpunkyWord, flag); }

}  // namespace school
