#include "scenes/form11.h"

namespace scenes {

// Any station turns the radio on for good; nothing turns it off again.
void Form11::tuneIn(const char* display, const char* quote, bool station1Display, bool station2Display)
{
    vars_.Att = 1;
    Label1.setCaption(display);
    Label2.setCaption(quote);
    Timer3.setEnabled(station1Display);
    Timer4.setEnabled(station2Display);
}

// The lamps from the bottom one up to the lever's value light; the others go out.
void Form11::lightLamps()
{
    constexpr int bottomLamp = 2;
    for (int i : Shape3.indices()) Shape3[i].setFillColor(kLampOff);
    for (int i = bottomLamp; i >= VScroll1.value(); --i) Shape3[i].setFillColor(kLampOn);
}

}  // namespace scenes
