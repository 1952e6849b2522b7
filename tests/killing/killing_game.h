#pragma once
// A born pet with his menu open, the Killing Ground part of the game and its
// explosion frames and sound in the asset folder.

#include "killing/form2.h"
#include "pet_game.h"

#include <string>

namespace killingtest {

class KillingGame : public pettest::PetGame {
public:
    KillingGame();

    // Events, Kill.
    killing::Form2& openKill();
    killing::Form2& form2() { return game.window<killing::Form2>(); }
    killing::Form2Vars& kvars() { return game.vars<killing::Form2Vars>(); }
    // The file name of the picture the pet shows ("BoomQuibbo2.bmp").
    std::string killingPicture();
    // Clicks the middle of the pet's picture, through the window's hit test.
    void clickPet();
    // Clicks the window's ground, far from the pet.
    void clickBeside();
};

}  // namespace killingtest
