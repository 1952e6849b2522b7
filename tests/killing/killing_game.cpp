/*
 * Brings a pet past his birth with the explosion frames and sound on disk, then opens the Killing
 * Ground through the menu and derives clicks and picture names from the pet's current state.
 */
#include "killing_game.h"

#include <fstream>

namespace killingtest {

KillingGame::KillingGame()
{
    game.registerWindow<killing::Form2>();
    for (int frame = 1; frame <= 3; ++frame)
        tk::testing::writeBmp(assetDir() / ("BoomQuibbo" + std::to_string(frame) + ".bmp"), 52, 45);
    std::ofstream(assetDir() / "oww.wav") << "RIFF";
    // Queued before the window is shown, so that the birth finds both draws in this order.
    random.push(0.95f);  // WhenDeath 19
    random.push(0.0f);   // EatTol 2
    game.show<pet::Form1>();
    advance(3000);
}

killing::Form2& KillingGame::openKill()
{
    form1().menu4.click();
    return form2();
}

std::string KillingGame::killingPicture()
{
    const tk::PicturePtr& shown = form2().Image1.picture();
    for (int frame = 1; frame <= 3; ++frame) {
        const std::string name = "BoomQuibbo" + std::to_string(frame) + ".bmp";
        // Compares picture handles, not pixels, so it relies on loadPicture returning the same
        // picture for a repeated name.
        if (game.loadPicture("c:\\quibboimg\\" + name) == shown) return name;
    }
    return shown == game.layoutPicture(assets::layout::killingPet.name) ? "(layout picture)" : "(other)";
}

void KillingGame::clickPet()
{
    const tk::Image& pet = form2().Image1;
    form2().clickAt(pet.left() + pet.width() / 2, pet.top() + pet.height() / 2);
}

void KillingGame::clickBeside()
{
    const tk::Image& pet = form2().Image1;
    // Each axis picks the side away from the pet: with him at 1245, 1470 the click lands at 6000,
    // 3900.
    form2().clickAt(pet.left() > 3000 ? 15 : 6000, pet.top() > 2000 ? 15 : 3900);
}

}  // namespace killingtest
