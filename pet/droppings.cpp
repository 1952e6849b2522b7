// Droppings: the sequence that adds one after enough meals, and the clean-up click.

#include "pet/form1.h"

namespace pet {

void Form1::droppingTick()
{
    pet_.Crap = pet_.Crap + 1;
    if (pet_.Crap == 5) {
        Timer10.setEnabled(false);
        pet_.Crap = 0;
        pet_.Craps = pet_.Craps + 1;
        game().playSound("c:\\quibboimg\\poop.wav");
        return;
    }
    Image2.loadPicture("c:\\quibboimg\\QuibboCrap" + pet_.Crap.str() + ".bmp");
}

void Form1::clean(int index)
{
    if (!Crapy[index].visible()) return;
    // A clicked dropping stays shown until the next check-up, so a quick second
    // click may find none left to clean: that click is ignored, money included,
    // and the count never falls below 0.
    if (pet_.Craps <= 0) return;
    pet_.Craps = pet_.Craps - 1;
    pet_.Money = pet_.Money - 5;
}

}  // namespace pet
