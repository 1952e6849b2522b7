#include "pet/death.h"

#include "pet/form1.h"

namespace pet {

void StartDeathSequence(tk::Game& game)
{
    Form1& f = game.window<Form1>();
    f.menu1.setEnabled(false);
    for (tk::Timer* t : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer4, &f.Timer5, &f.Timer6, &f.Timer7, &f.Timer8})
        t->setEnabled(false);
    f.Timer9.setEnabled(true);
}

void Form1::die(const char* reason)
{
    StartDeathSequence(game());
    DataLbl.setCaption(reason);
}

// Five death frames, then the Game Over picture for good. Death is never reset,
// so a later death shows Game Over at its first tick.
void Form1::deathTick()
{
    pet_.Death = pet_.Death + 1;
    if (pet_.Death >= 6) {
        Timer9.setEnabled(false);
        Image2.loadPicture("c:\\quibboimg\\GameOver.bmp");
        return;
    }
    Image2.loadPicture("c:\\quibboimg\\Death" + pet_.Death.str() + ".bmp");
}

}  // namespace pet
