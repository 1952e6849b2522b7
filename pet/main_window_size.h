#pragma once
// The main window's outer size, the playing field of the Killing Ground and of
// the ending's fireworks. It comes from the main window while it exists, else
// from its layout: it never builds one, since a new main window resets the pet
// (Load) and runs his timers unseen.

#include "toolkit/game.h"

namespace pet {

tk::Size mainWindowSize(const tk::Game& game);

}  // namespace pet
