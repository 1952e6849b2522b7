#include "app/game_windows.h"

#include "killing/form2.h"
#include "pet/main_title.h"

// The windows the main window opens by name ("Form2", "Form5", ...) join here,
// one line each, as they become part of the game.
void registerWindows(tk::Game& game)
{
    game.registerWindow<killing::Form2>();
}

void startGame(tk::Game& game) { game.show<pet::MainTitle>(); }
