// The pet's figure jumps, shrinks and throws off a burst each tick until it is
// too small, then vanishes; and the fireworks' own tick.

#include "ending/you_win.h"

namespace ending {

namespace {
constexpr qb::Twips kVanishBelow = 100;
constexpr qb::Twips kShrink = 60;
}  // namespace

void YouWin::launch()
{
    game().playSound("c:\\quibboimg\\skish.wav");
    if (Image2.height() < kVanishBelow) {
        game().playSound("c:\\quibboimg\\disap.wav");
        Image2.setVisible(false);
        Timer2.setEnabled(false);
        Timer4.setEnabled(true);
        return;
    }
    // A jump of -24 to 25 twips on each axis.
    Image2.setLeft(Image2.left() + (25 - qb::Int(game().rnd() * 50)).num());
    Image2.setTop(Image2.top() + (25 - qb::Int(game().rnd() * 50)).num());
    Image2.setWidth(Image2.width() - kShrink);
    Image2.setHeight(Image2.height() - kShrink);
    BlowReset(Image2.left(), Image2.top());
}

void YouWin::BlowReset(const qb::Value& xa, const qb::Value& ya)
{
    v_.fireworks.blowReset(xa.num(), ya.num(), [this] { return static_cast<float>(game().rnd().num()); });
}

void YouWin::fireworksTick()
{
    v_.fireworks.tick(qb::colors::white, [this](qb::Twips x, qb::Twips y, qb::Color c) { pset(x, y, c); });
}

}  // namespace ending
