// The pet's heartbeat: the check-up every second, and the warning blink.

#include "pet/form1.h"

namespace pet {

namespace {
constexpr qb::Color kLampOff = qb::colors::white;
constexpr qb::Color kLampOn = qb::colors::red;
}  // namespace

void Form1::checkUp()
{
    const bool busy = Timer3.enabled() || Timer4.enabled() || Timer5.enabled() || Timer8.enabled() || Timer10.enabled();
    if (!busy) Image2.loadPicture("c:\\quibboimg\\normal.bmp");

    bool died = false;
    if (pet_.Money <= 0) {
        die("Reason of Death: No Funding");
        died = true;
    }
    if (pet_.Energy <= 0) {
        die("Reason of Death: No Energy");
        died = true;
    }
    if (pet_.Strength <= 0) {
        die("Reason of Death: No Strength");
        died = true;
    }
    if (!died) {
        // Two tests of their own: a value of exactly 20 keeps the blink as it is.
        if (pet_.Money < 20 || pet_.Energy < 20 || pet_.Strength < 20) Timer2.setEnabled(true);
        if (pet_.Money > 20 && pet_.Energy > 20 && pet_.Strength > 20) Timer2.setEnabled(false);
    }

    if (pet_.Craps == 4) die("Reason of Death: Fecal Contamanation");
    if (pet_.Craps < 4) {
        // The first Craps droppings show, the others hide.
        for (int i = 0; i < 3; ++i) Crapy[i].setVisible(pet_.Craps > i);
    }

    if (pet_.Money > 1000 && open("YouWin")) close();
}

void Form1::blink()
{
    game().playSound("c:\\quibboimg\\beep.wav");
    if (Shape1.fillColor() == kLampOff)
        Shape1.setFillColor(kLampOn);
    else if (Shape1.fillColor() == kLampOn)
        Shape1.setFillColor(kLampOff);
}

}  // namespace pet
