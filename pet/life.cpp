// Birth and ageing: the two timers that frame the pet's life.

#include "pet/form1.h"

namespace pet {

void Form1::birthTick()
{
    pet_.Birth = pet_.Birth + 1;
    if (pet_.Birth >= 6) {
        Timer8.setEnabled(false);
        menu1.setEnabled(true);
        return;
    }
    Image2.loadPicture("c:\\quibboimg\\Born" + pet_.Birth.str() + ".bmp");
}

void Form1::ageTick()
{
    // An age text that is not a number counts as 0, so the pet turns 1; the
    // check-up that follows a broken load ends his life anyway.
    const qb::Value age = qb::Value(Age.caption()) + 1;
    Age.setCaption(age.str());
    if (age == pet_.WhenDeath) die("Reason of Death: Age");
}

}  // namespace pet
