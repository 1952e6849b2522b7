/*
 * Registers the windows before showing the first, which may open others by name.
 */
#include "app/game_windows.h"
#include "app/run_game.h"

int main(int argc, char** argv)
{
    return app::runGame(argc, argv, [](tk::Game& game) {
        registerWindows(game);
        startGame(game);
    });
}
