/*
 * Puts the title art on a borderless window and leads both ways out of it, the timer and a click,
 * into one routine.
 */
#include "pet/main_title.h"

#include "assets/layout_pictures.h"
#include "pet/form1.h"

namespace pet {

MainTitle::MainTitle(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Quibbotron",
              .client = {1140, 1515, 7530, 5430},
              .border = tk::Border::None,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .showInTaskbar = false})
{
    setPicture(layoutPicture(assets::layout::title.name));
    Timer1.onTimer = [this] { openMainWindow(); };
}

void MainTitle::Click() { openMainWindow(); }

void MainTitle::openMainWindow()
{
    // Opening comes before closing, so the main window is requested while this one still exists.
    game().show<Form1>();
    close();
}

}  // namespace pet
