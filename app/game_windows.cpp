#include "app/game_windows.h"

void registerWindows(tk::Game&) {}

void startGame(tk::Game&) {}
