// Feeding, exercise and sleep: the three care commands and their timers.

#include "pet/form1.h"

namespace pet {

// Switching on a timer that already runs does not restart its interval (the
// toolkit's rule); the frame counters restart all the same.
void Form1::feed()
{
    Timer3.setEnabled(false);
    Timer5.setEnabled(false);
    pet_.Feed = 1;
    Timer4.setEnabled(true);
}

void Form1::exercise()
{
    Timer3.setEnabled(true);
    Timer5.setEnabled(false);
    pet_.Anim = 1;
}

void Form1::sleep()
{
    pet_.Sleep = 1;
    Timer3.setEnabled(false);
    Timer5.setEnabled(true);
}

void Form1::eatTick()
{
    if (pet_.Feed == 4) {
        Timer4.setEnabled(false);
        if (pet_.Energy < 90)
            pet_.Energy = pet_.Energy + 10;
        else
            pet_.Energy = 100;
        pet_.Money = pet_.Money - 5;
        pet_.Ate = pet_.Ate + 1;
        game().playSound("c:\\quibboimg\\yum.wav");
        if (pet_.Ate == pet_.EatTol) {
            Timer3.setEnabled(false);
            Timer4.setEnabled(false);
            Timer5.setEnabled(false);
            Timer8.setEnabled(false);
            Timer10.setEnabled(true);
            pet_.EatTol = qb::Int(game().rnd() * 3) + 2;
            pet_.Ate = 0;
        }
    }
    Image2.loadPicture("c:\\QuibboImg\\Eating" + pet_.Feed.str() + ".bmp");
    pet_.Feed = pet_.Feed + 1;
}

void Form1::exerciseTick()
{
    if (pet_.Strength < 100) pet_.Strength = pet_.Strength + 1;
    if (pet_.Energy > 0)
        pet_.Energy = pet_.Energy - 0.3;
    else
        game().end();  // a spent pet ends the game, without a word

    if (pet_.Anim == 1) {
        pet_.Anim = 2;
    } else {
        if (pet_.Anim == 2) pet_.Anim = 1;
        game().playSound("c:\\quibboimg\\oo.wav");
    }
    if (pet_.Anim == 1) Image2.loadPicture("c:\\QuibboImg\\Exercise1.bmp");
    if (pet_.Anim == 2) Image2.loadPicture("c:\\QuibboImg\\Exercise2.bmp");
}

void Form1::sleepTick()
{
    pet_.Sleep = pet_.Sleep + 1;
    if (pet_.Sleep == 4) {
        game().playSound("c:\\quibboimg\\sleep.wav");
        pet_.Sleep = 1;
    }
    if (pet_.Energy < 100) pet_.Energy = pet_.Energy + 0.1;
    if (pet_.Strength < 100) pet_.Strength = pet_.Strength + 0.1;
    Image2.loadPicture("c:\\QuibboImg\\Sleep" + pet_.Sleep.str() + ".bmp");
}

}  // namespace pet
