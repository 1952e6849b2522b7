#pragma once
// A test game for the school day: the layout pictures at their sizes and an
// asset folder with the walk, bully, spell and smoking frames, and nothing
// else: a request for any other frame ends the game.

#include "school/form10.h"
#include "school/form7.h"
#include "school/form8.h"
#include "school/form9.h"
#include "toolkit/testing/test_game.h"

#include <string>

namespace schooltest {

// The walk ticks every 55 ms, the toolkit's resolution.
inline constexpr int kTickMs = 55;

class SchoolGame : public tk::testing::TestGame {
public:
    // Walk frames of this width in pixels, 45 high.
    explicit SchoolGame(int walkFrameWidthPx = 52);

    school::Form7& walk() { return game.window<school::Form7>(); }
    school::Form9& classroom() { return game.window<school::Form9>(); }
    school::Form7Vars& walkVars() { return game.vars<school::Form7Vars>(); }

    // The file name of the frame an image shows ("Spell3.bmp"), or "(layout
    // picture)" for its design picture.
    std::string shown(const tk::Image& image);
    // The walk, shown, up to the meeting.
    void walkToTheBully();
    // Picks the answer in the bully window (nullptr: leaves the design's choice)
    // and speaks it; the reply is answered OK.
    void answerTheBully(tk::OptionButton school::Form8::*answer);
};

}  // namespace schooltest
