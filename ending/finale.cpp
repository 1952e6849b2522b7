// The finale: the tune and the widening rainbow, the credits rolling up and out,
// and "Game Over" sliding in from the right.

#include "ending/you_win.h"

namespace ending {

namespace {
constexpr qb::Twips kWidenStep = 100;
constexpr qb::Twips kScrollStep = 100;
}  // namespace

// Every step of the widening is drawn, or the player would see the rainbow
// stand there at once.
void YouWin::musicAndRainbow()
{
    OLE1.doVerb(0);
    Image3.setVisible(true);
    const qb::Twips full = width();
    for (qb::Twips w = 1; w <= full; w += kWidenStep) {
        Image3.setWidth(w);
        refresh();
    }
    Timer4.setEnabled(false);
    Timer5.setEnabled(true);
}

void YouWin::creditsTick()
{
    Label1.setTop(Label1.top() - kScrollStep);
    if (Label1.top() + Label1.height() < 0) {
        Timer5.setEnabled(false);
        Timer6.setEnabled(true);
    }
}

void YouWin::gameOverTick()
{
    Label2.setLeft(Label2.left() - kScrollStep);
    if (Label2.left() <= 0) Timer6.setEnabled(false);
}

}  // namespace ending
