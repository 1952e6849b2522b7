#include "app/game_windows.h"

#include "ending/you_win.h"
#include "killing/form2.h"
#include "pet/main_title.h"
#include "race/form5.h"
#include "scenes/form11.h"
#include "scenes/form14.h"
#include "school/form7.h"
#include "shindig/form12.h"
#include "shindig/form13.h"
#include "spacewar/form6.h"

// The windows the main window opens by name ("Form2", "Form5", ...) join here,
// one line each, as they become part of the game.
void registerWindows(tk::Game& game)
{
    game.registerWindow<killing::Form2>();
    game.registerWindow<ending::YouWin>();
    game.registerWindow<race::Form5>();
    game.registerWindow<spacewar::Form6>();
    game.registerWindow<school::Form7>();
    game.registerWindow<scenes::Form11>();
    game.registerWindow<scenes::Form14>();
    game.registerWindow<shindig::Form12>();
    game.registerWindow<shindig::Form13>();
}

void startGame(tk::Game& game) { game.show<pet::MainTitle>(); }
