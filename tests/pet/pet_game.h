#pragma once
// A test game with the pet's windows: the layout pictures at their sizes and an
// asset folder holding every picture and sound the pet's windows name.

#include "pet/form1.h"
#include "pet/main_title.h"
#include "toolkit/testing/test_game.h"

#include <string>
#include <vector>

namespace pettest {

class PetGame : public tk::testing::TestGame {
public:
    PetGame();

    pet::Form1& form1() { return game.window<pet::Form1>(); }
    pet::Form1Vars& vars() { return game.vars<pet::Form1Vars>(); }
    // The file name of the picture now in the pet's screen ("Born1.bmp").
    std::string petPicture();
};

// A window that stands in for one of a later step, to see that it is opened.
template <const char* Name>
class Stand : public tk::Window {
public:
    static constexpr std::string_view kName = Name;
    explicit Stand(tk::Game& g) : Window(g, Name, {.caption = Name}) {}
};

}  // namespace pettest
