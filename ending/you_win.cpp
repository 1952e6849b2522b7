#include "ending/you_win.h"

#include "pet/main_window_size.h"

namespace ending {

YouWin::YouWin(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "You Win!",
              .client = {2685, 1935, 5700, 3795},
              .border = tk::Border::FixedDialog,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false,
              .backColor = qb::colors::white,
              .listed = tk::Listed::FrontToBack}),
      v_(game.vars<YouWinVars>())
{
    Image1.onClick = [this] { boxClicked(); };
    Timer3.onTimer = [this] { explosionTick(); };
    Timer2.onTimer = [this] { launch(); };
    Timer1.onTimer = [this] { fireworksTick(); };
    Timer4.onTimer = [this] { musicAndRainbow(); };
    Timer5.onTimer = [this] { creditsTick(); };
    Timer6.onTimer = [this] { gameOverTick(); };
    // Whatever lies over the window, the box aside, takes the window's click:
    // from the finale on the rainbow covers it, and a click must still end the game.
    for (tk::Label* l : {&Label1, &Label2, &Label3}) l->onClick = [this] { Click(); };
    for (tk::Image* i : {&Image2, &Image3}) i->onClick = [this] { Click(); };
}

void YouWin::Load()
{
    game().randomize();
    // The field is the main window's outer size, read without building it again:
    // a new main window would reset the pet and run his timers unseen.
    const tk::Size field = pet::mainWindowSize(game());
    v_.fireworks.prepare(field.width, field.height);
    // A second ending in one run must show its eight frames again.
    v_.NukeFrame = 0;
    game().playSound("c:\\quibboimg\\wow.wav");
}

void YouWin::Click() { game().end(); }

}  // namespace ending
