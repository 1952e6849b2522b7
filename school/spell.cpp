// The bully's answer to a wrong reply: his three frames, the spell's nine on the
// pet, then he rises out of sight and the game is over.

#include "school/form7.h"

namespace school {

namespace {
constexpr int kBullyFrames = 3;
constexpr int kSpellFrames = 9;
constexpr qb::Twips kRiseStep = 5;
}  // namespace

void Form7::bullyTick()
{
    vars_.S = vars_.S + 1;
    if (vars_.S == kBullyFrames + 1) {
        Timer2.setEnabled(false);
        Timer3.setEnabled(true);
        return;
    }
    Image3.loadPicture("c:\\quibboimg\\bully" + vars_.S.str() + ".bmp");
}

void Form7::spellTick()
{
    vars_.D = vars_.D + 1;
    if (vars_.D != kSpellFrames + 1) {
        Image2.loadPicture("c:\\quibboimg\\Spell" + vars_.D.str() + ".bmp");
        return;
    }
    Timer3.setEnabled(false);
    riseOutOfSight();
    Image3.setVisible(false);
    game().msgBox("GAME OVER!");
    game().end();
}

void Form7::riseOutOfSight()
{
    // The rise handles no event; each place is drawn before the next, so the
    // player sees the bully go up rather than vanish.
    for (qb::Twips top = Image3.top(); top >= 0; top -= kRiseStep) {
        Image3.setTop(top);
        refresh();
    }
}

}  // namespace school
