#include "scenes/form14.h"

namespace scenes {

Form14::Form14(tk::Game& game)
    : Window(game, std::string(kName), {.caption = "Form14", .client = {1140, 1515, 2400, 2415}, .backColor = qb::colors::white})
{
    Timer1.onTimer = [this] { shrink(); };
}

// Left and top stay, so the picture shrinks toward its top-left corner; a side
// stops at 0, which the image itself sees to.
void Form14::shrink()
{
    Image1.setWidth(Image1.width() - kShrinkStep);
    Image1.setHeight(Image1.height() - kShrinkStep);
}

}  // namespace scenes
