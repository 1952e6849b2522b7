// The chase: each tick the pet steps Speed twips toward his target on each axis.

#include "killing/form2.h"

namespace killing {

void Form2::chase()
{
    game().randomize();
    const qb::Value l = Image1.left();
    const qb::Value t = Image1.top();
    const qb::Value& speed = v_.Speed;
    // Strictly within Speed of the target on both axes: on to the next one.
    if (l - speed < v_.GoingX && l + speed > v_.GoingX && t - speed < v_.GoingY && t + speed > v_.GoingY) drawTarget();

    // A step that overshoots is taken back in the same tick, so the pet rests
    // within Speed of his target.
    if (Image1.left() < v_.GoingX) Image1.setLeft((Image1.left() + speed).num());
    if (Image1.left() > v_.GoingX) Image1.setLeft((Image1.left() - speed).num());
    if (Image1.top() < v_.GoingY) Image1.setTop((Image1.top() + speed).num());
    if (Image1.top() > v_.GoingY) Image1.setTop((Image1.top() - speed).num());
}

}  // namespace killing
