#include "killing/form2.h"

#include "pet/main_window_size.h"

namespace killing {

Form2::Form2(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Killing Ground",
              .client = {1155, 1575, 6180, 3975},
              .border = tk::Border::Sizable,
              .backColor = qb::colors::cyan,
              .mousePointer = tk::MousePointer::Crosshair,
              .listed = tk::Listed::FrontToBack}),
      v_(game.vars<Form2Vars>())
{
    Timer1.onTimer = [this] { chase(); };
    Image1.onClick = [this] { hit(); };
    Label1.onClick = [this] { miss(); };
    Timer2.onTimer = [this] { explosionTick(); };
}

void Form2::Load()
{
    v_.Death = 0;
    v_.Missed = 0;
    drawTarget();
}

// Targets range over the main window's outer size, more than this window shows,
// so the pet at times runs out of sight past the right or bottom edge.
void Form2::drawTarget()
{
    const tk::Size field = pet::mainWindowSize(game());
    v_.GoingX = qb::Int(game().rnd() * qb::Value::single(static_cast<float>(field.width)));
    v_.GoingY = qb::Int(game().rnd() * qb::Value::single(static_cast<float>(field.height)));
}

void Form2::Click() { miss(); }

}  // namespace killing
