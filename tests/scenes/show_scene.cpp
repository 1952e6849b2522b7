// Shows one of the two windows that nothing in the game opens, through the real
// services, to look at it as a player would: show_scene Form11 | Form14.

#include "app/run_game.h"
#include "scenes/form11.h"
#include "scenes/form14.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    const char* which = argc > 1 ? argv[1] : "";
    const bool ride = std::strcmp(which, "Form11") == 0;
    if (!ride && std::strcmp(which, "Form14") != 0) {
        std::cerr << "usage: show_scene Form11|Form14\n";
        return 2;
    }
    return app::runGame(argc, argv, [ride](tk::Game& game) {
        if (ride)
            game.show<scenes::Form11>();
        else
            game.show<scenes::Form14>();
    });
}
