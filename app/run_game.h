#pragma once
// Runs a game with the real services: the Qt view, scheduler, dialogs and
// pictures, the SDL sound, a clock-seeded random source and the asset folder
// quibboimg/ beside the executable. `start` runs as the program's first event:
// it makes the windows known and shows the first one. The Qt event loop then
// runs until the program ends; when `start` showed no window it does not run
// at all. Returns the process's exit code.

#include "toolkit/game.h"

#include <functional>

namespace app {

int runGame(int argc, char** argv, const std::function<void(tk::Game&)>& start);

}  // namespace app
