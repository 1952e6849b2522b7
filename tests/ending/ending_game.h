#pragma once
// The winning window alone, as the player meets it once the main window has
// closed: its layout pictures, its explosion frames, sounds and tune.

#include "ending/you_win.h"
#include "toolkit/testing/test_game.h"

#include <string>

namespace endingtest {

inline constexpr int kTick = 55;  // the 10 ms timers, at the toolkit's resolution

class EndingGame : public tk::testing::TestGame {
public:
    EndingGame();

    ending::YouWin& youWin() { return game.window<ending::YouWin>(); }
    ending::Fireworks& fireworks() { return game.vars<ending::YouWinVars>().fireworks; }
    // The file name of the picture the box shows ("Nuke3.bmp"), or "(layout picture)".
    std::string boxPicture();
    // Scripts one launch tick: no jump, a colour, and each particle's two draws.
    void scriptLaunch(float r1 = 0.6f, float r2 = 0.2f);
};

}  // namespace endingtest
