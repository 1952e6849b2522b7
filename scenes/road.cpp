#include "scenes/form11.h"

namespace scenes {

// Once the whole stripe lies beyond the left edge it comes in again just beyond
// the right one, wherever the player has put that edge.
void Form11::moveStripe()
{
    Shape2_1.setLeft(Shape2_1.left() - vars_.Bookin.num());
    if (Shape2_1.left() < -Shape2_1.width()) Shape2_1.setLeft(width());
}

// The display shows the speed taken before the limit holds it back, so it stops
// one step past the limit's own figure: 46 with the radio off, 86 with it on.
void Form11::speedUp()
{
    vars_.Bookin = vars_.Bookin + kSpeedStep;
    const qb::Value mph = vars_.Bookin / kSpeedPerMph;
    if (mph == kBrakeFailsAtMph) Label2.setCaption("\"Uh oh guys, the brake doesn't work.\"");
    if (vars_.Att == 0 && vars_.Bookin >= kLimitRadioOff) vars_.Bookin = kLimitRadioOff;
    if (vars_.Att == 1 && vars_.Bookin >= kLimitRadioOn) vars_.Bookin = kLimitRadioOn;
    Label5.setCaption(mph.str());
}

}  // namespace scenes
