// A click beside the pet. The fifth one taunts the player and ends the game here.

#include "killing/form2.h"

namespace killing {

namespace {
constexpr int kMissesAllowed = 5;
}  // namespace

void Form2::miss()
{
    v_.Missed = v_.Missed + 1;
    if (v_.Missed != kMissesAllowed) return;
    // Timers tick behind the box: stopped first, so a running explosion cannot
    // execute the pet the taunt has spared.
    Timer2.setEnabled(false);
    Timer1.setEnabled(false);
    game().msgBox("Face it, You Skunk.");
    close();
}

}  // namespace killing
