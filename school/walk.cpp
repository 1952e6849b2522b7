// The walk: one step to the right each tick, the meeting with the bully on the
// way and the arrival at the school.

#include "school/form7.h"
#include "school/form8.h"
#include "school/form9.h"

namespace school {

namespace {
constexpr qb::Twips kStep = 50;
// The pet stops this far short of the bully.
constexpr qb::Twips kMeetingGap = 100;
}  // namespace

void Form7::walk()
{
    vars_.I = vars_.I + 1;
    if (vars_.I == 4) vars_.I = 1;
    Image2.loadPicture("c:\\quibboimg\\RaceQuibbo" + vars_.I.str() + ".bmp");
    Image2.setLeft(Image2.left() + kStep);

    // Both tests measure the frame just loaded; the meeting tick runs the arrival test too.
    if (vars_.bull == 0 && Image2.left() + Image2.width() + kMeetingGap > Image3.left()) {
        Timer1.setEnabled(false);
        game().show<Form8>();
        Image3.setVisible(true);
        vars_.bull = 1;
    }
    if (Image2.left() + Image2.width() >= Image1.left()) {
        game().show<Form9>();
        close();
    }
}

}  // namespace school
