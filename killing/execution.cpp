// A hit: the explosion frames, then the execution, all in its last tick.

#include "killing/form2.h"

#include "pet/death.h"
#include "pet/form1.h"

namespace killing {

namespace {
constexpr int kExplosionFrames = 3;
constexpr int kSlideStep = 100;
}  // namespace

void Form2::hit()
{
    Timer1.setEnabled(false);
    // A second hit leaves the running explosion on its beat.
    Timer2.setEnabled(true);
    game().playSound("c:\\quibboimg\\oww.wav");
}

void Form2::explosionTick()
{
    v_.Death = v_.Death + 1;
    if (v_.Death != kExplosionFrames + 1) {
        Image1.loadPicture("c:\\QuibboImg\\BoomQuibbo" + v_.Death.str() + ".bmp");
        return;
    }
    execute();
}

// Runs to its end in this one tick; every step is drawn before the next, so the
// player sees the pet shrink and the texts slide.
void Form2::execute()
{
    Timer2.setEnabled(false);
    Timer1.setEnabled(false);

    for (qb::Twips v = Image1.width(); v >= 0; --v) {
        Image1.setWidth(v);
        Image1.setHeight(v);
        refresh();
    }
    slide();
    slide();

    pet::StartDeathSequence(game());
    game().window<pet::Form1>().DataLbl.setCaption("Reason of Death: Execution");
    close();
    game().show<pet::Form1>();
}

// The label falls from the top over the window's outer height, read anew each time.
void Form2::slide()
{
    Label1.setVisible(true);
    const qb::Twips h = height();
    for (qb::Twips top = 0; top <= h; top += kSlideStep) {
        Label1.setTop(top);
        refresh();
    }
    Label1.setVisible(false);
    Label1.setCaption("What did he ever do to you?");
}

}  // namespace killing
