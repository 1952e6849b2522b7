// The TNT box: a click lights it, and eight frames later the pet's figure stands
// in its place.

#include "ending/you_win.h"

namespace ending {

namespace {
constexpr int kLastFrame = 8;
}  // namespace

void YouWin::boxClicked()
{
    Label3.setVisible(false);
    // A running explosion keeps its beat.
    Timer3.setEnabled(true);
}

void YouWin::explosionTick()
{
    v_.NukeFrame = v_.NukeFrame + 1;
    Image1.loadPicture("c:\\quibboimg\\Nuke" + v_.NukeFrame.str() + ".bmp");
    if (v_.NukeFrame > 2)
        game().playSound("c:\\quibboimg\\fuse.wav");
    else if (v_.NukeFrame == 2)
        game().playSound("c:\\quibboimg\\step.wav");
    if (v_.NukeFrame == kLastFrame) {
        Timer3.setEnabled(false);
        Timer2.setEnabled(true);
        Image1.setVisible(false);
        Image2.setVisible(true);
    }
}

}  // namespace ending
