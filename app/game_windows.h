#pragma once
// The game's own windows, as the program starts them.

#include "toolkit/game.h"

// Makes every window known by its name, for the windows that open others by name.
void registerWindows(tk::Game& game);
// Shows the game's first window.
void startGame(tk::Game& game);
