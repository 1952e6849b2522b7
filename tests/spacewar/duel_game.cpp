/*
 * Opens a duel ready for tests, which then drive it by typed keys or by lasers placed straight
 * into slots.
 */
#include "duel_game.h"

#include "assets/layout_pictures.h"

namespace spacewartest {

DuelGame::DuelGame()
{
    for (const assets::LayoutPicture& p : assets::layout::all)
        fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
    // Set before the duel is shown, because its loading already draws two numbers for the target.
    random.thenAlways(0);
    game.show<Keeper>();
    game.show<spacewar::Form6>();
}

void DuelGame::type(std::string_view keys)
{
    for (const char c : keys) f().typeChar(c);
}

int DuelGame::beeps() const { return sound.count(tk::testing::SoundEvent::Kind::Beep); }

// Sets both the slot's flag and its element, as a shot does.
tk::Shape& DuelGame::launch(Side side, int slot, qb::Twips x, qb::Twips y)
{
    spacewar::Form6& w = f();
    (side == Side::Blue ? vars().BlueInFlight : vars().RedInFlight)[slot] = 1;
    tk::Shape& laser = (side == Side::Blue ? w.BlueLaser : w.RedLaser).load(slot);
    laser.setLeft(x);
    laser.setTop(y);
    laser.setVisible(true);
    return laser;
}

std::vector<int> DuelGame::flying(Side side)
{
    std::vector<int> r = (side == Side::Blue ? f().BlueLaser : f().RedLaser).indices();
    // Index 0 is no shot: 0, 1, 3 gives 1, 3.
    std::erase(r, 0);
    return r;
}

}  // namespace spacewartest
