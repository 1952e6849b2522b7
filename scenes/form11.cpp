/*
 * Binds the ride's timers, buttons and lever to what they change, and sets the starting speed on
 * load.
 */
#include "scenes/form11.h"

namespace scenes {

Form11::Form11(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Form11",
              .client = {1140, 1515, 5100, 3570},
              .backColor = qb::colors::cyan,
              .listed = tk::Listed::FrontToBack}),
      vars_(game.vars<Form11Vars>())
{
    Timer1.onTimer = [this] { moveStripe(); };
    Timer2.onTimer = [this] { speedUp(); };

    // The two flags pick which display timer runs: station 1 shows 100.3 until Timer3 first ticks,
    // then 99.1. Station 3 passes false twice, so its caption is not replaced by a timer.
    Command1.onClick = [this] { tuneIn("100.3", "This song sucks, Aqua Rocks!", true, false); };
    Command2.onClick = [this] { tuneIn("103.3", "\"This station doesn't have enough base.\"", false, true); };
    Command3.onClick = [this] { tuneIn("Cunchy", "\"Oh, well, this is how Quibbo likes his music... \"", false, false); };
    Timer3.onTimer = [this] { Label1.setCaption("99.1"); };
    Timer4.onTimer = [this] { Label1.setCaption("93.1"); };
    VScroll1.onChange = [this] { lightLamps(); };
}

// The radio stays as it was: a station chosen in an earlier ride still counts.
void Form11::Load() { vars_.Bookin = kStartSpeed; }

}  // namespace scenes
