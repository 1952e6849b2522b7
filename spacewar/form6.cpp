#include "spacewar/form6.h"

#include "spacewar/duel_constants.h"

namespace spacewar {

Form6::Form6(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Space War",
              .client = {1260, 2565, 6105, 3600},
              .border = tk::Border::Sizable,
              .backColor = qb::colors::black,
              .listed = tk::Listed::FrontToBack}),
      vars_(game.vars<Form6Vars>())
{
    Timer1.onTimer = [this] { tick(); };
}

void Form6::Load()
{
    vars_.MaxLasers = kLaserSlots;
    vars_.BlueInFlight = {};
    vars_.RedInFlight = {};
    newTarget();
}

// The computer's next point: x from W / 2 to below W, y from 0 to H - 1, whole
// steps, in single precision like every draw.
void Form6::newTarget()
{
    const qb::Value w = qb::Value::single(static_cast<float>(width()));
    vars_.GoingX = qb::Int(game().rnd() * w / 2) + w / 2;
    const qb::Value h = qb::Value::single(static_cast<float>(height()));
    vars_.GoingY = qb::Int(game().rnd() * h);
}

void Form6::Resize()
{
    Line1.setX1(width() / 2);
    Line1.setX2(width() / 2);
    Line1.setY1(0);
    Line1.setY2(height());
}

void Form6::KeyPress(char c)
{
    if (c == 's') {
        game().beep();
        const int slot = firstFreeSlot(vars_.BlueInFlight, vars_.MaxLasers);
        if (slot == 0) {
            game().beep();
            return;
        }
        vars_.BlueInFlight[slot] = 1;
        tk::Shape& laser = BlueLaser.load(slot);
        laser.setLeft(Image1.left() + Image1.width());
        laser.setTop(Image1.top() + kBlueLaserDrop);
        laser.setVisible(true);
    }
    // Before the move, so a "6" may leave the jet up to one step past the line.
    if (Image1.left() + Image1.width() >= Line1.x1()) Image1.setLeft(Line1.x1() - Image1.width());
    switch (c) {
    case '8': Image1.setTop(Image1.top() - kJetStep); break;
    case '2': Image1.setTop(Image1.top() + kJetStep); break;
    case '4': Image1.setLeft(Image1.left() - kJetStep); break;
    case '6': Image1.setLeft(Image1.left() + kJetStep); break;
    default: break;
    }
}

}  // namespace spacewar
