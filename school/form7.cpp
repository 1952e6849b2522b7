/*
 * Sets up the walk window and binds its three timers: Timer1 moves the pet from the start, while
 * Timer2 and Timer3 stay off until the bully's frames and then his spell are due.
 */
#include "school/form7.h"

namespace school {

Form7::Form7(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Quibbo's Run To School",
              .client = {1140, 1515, 6690, 4140},
              .border = tk::Border::FixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .backColor = 0x00008000,  // the grass
              .listed = tk::Listed::FrontToBack}),
      vars_(game.vars<Form7Vars>())
{
    Timer1.onTimer = [this] { walk(); };
    Timer2.onTimer = [this] { bullyTick(); };
    Timer3.onTimer = [this] { spellTick(); };
}

}  // namespace school
