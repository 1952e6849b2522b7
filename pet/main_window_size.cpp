/*
 * Measures the main window if it exists, else works from its layout.
 */
#include "pet/main_window_size.h"

#include "pet/form1.h"

namespace pet {

tk::Size mainWindowSize(const tk::Game& game)
{
    if (const Form1* f = game.existing<Form1>()) return {f->width(), f->height()};
    return tk::outerSize(Form1::layout(), Form1::kHasMenuBar);
}

}  // namespace pet
