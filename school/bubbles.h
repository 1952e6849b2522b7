#pragma once
// The pupils' speech bubbles in the class window. Flag 1 shows the bubble's four
// controls (tail line 0, tail line 1, oval, words, in that order), 0 hides them
// in the same order, any other flag changes nothing. Each takes the class window
// it changes, so calling one never builds a class window.

#include <cstdint>

namespace school {

class Form9;

void ShowQuibboBubble(Form9& form, std::int16_t flag);
void ShowChubsBubble(Form9& form, std::int16_t flag);
void ShowHopscotchBubble(Form9& form, std::int16_t flag);
void ShowSpunkyBubble(Form9& form, std::int16_t flag);

}  // namespace school
