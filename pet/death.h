#pragma once
// The one way the pet dies. It freezes the pet's life on the main window (the
// Events menu and timers 1 to 8 go off) and starts the death sequence; the
// caller then writes the reason of death into DataLbl. A main window that is
// closed is built again first, and the routine acts on the new one.

#include "toolkit/game.h"

namespace pet {

void StartDeathSequence(tk::Game& game);

}  // namespace pet
