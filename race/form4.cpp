// The race window's building, its rules box and starting lights, and the end of
// a race that both runners share.

#include "race/form4.h"

namespace race {

Form4::Form4(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Racing Ground",
              .client = {1500, 1995, 6240, 3645},
              .border = tk::Border::FixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .backColor = kGrass}),
      race_(game.vars<Form4Vars>()),
      pet_(game.vars<pet::Form1Vars>())
{
    Timer3.onTimer = [this] { lightsTick(); };
    Timer2.onTimer = [this] { rivalTick(); };
}

void Form4::Load()
{
    race_.trigy = 1;
    race_.stept = 1;
    // The lights wait for the rules to be read: Timer3 runs from the window's
    // building and would light (in a later race, start) behind the box.
    Timer3.setEnabled(false);
    game().msgBox(rules());
    race_.Lights = 0;
    showStandingPicture();
    state_ = RaceState::Countdown;
    Timer3.setEnabled(true);
}

std::string Form4::rules() const
{
    const std::string bet = race_.Bet.str();
    return "To go, press 'q' and 'w' alternately.\r"
           "If you cross the finish line first,\r"
           "then you get rewarded $" + bet + ".\r"
           "If he does, then you get deducted\r"
           "$" + bet + ". Your speed is dependent on your\r"
           "average of energy and strength.\r"
           "Press OK to race!";
}

void Form4::showStandingPicture()
{
    if (race_.NN == kHopscotch)
        Image2.loadPicture("c:\\quibboimg\\raceevil1.bmp");
    else if (race_.NN == kChubs)
        Image2.loadPicture("c:\\quibboimg\\raceevila1.bmp");
    else if (race_.NN == kSpunky)
        Image2.loadPicture("c:\\quibboimg\\raceevilb1.bmp");
}

// A beep a second: red, yellow, green, and with the fourth the start.
void Form4::lightsTick()
{
    game().beep();
    const int lit = static_cast<int>(race_.Lights.num());
    if (lit == kLastLight) {
        Timer2.setEnabled(true);
        Timer3.setEnabled(false);
        for (int i = 0; i < kLastLight; ++i) Light[i].setVisible(false);
        state_ = RaceState::Running;
        return;
    }
    if (lit > 0) Light[lit - 1].setVisible(false);
    Light[lit].setVisible(true);
    race_.Lights = race_.Lights + 1;
}

bool Form4::atFinish(const tk::Image& runner) const { return runner.left() + runner.width() >= FinishLine.left(); }

void Form4::decide(const std::string& text, int sign)
{
    state_ = RaceState::Decided;
    Timer2.setEnabled(false);
    game().msgBox(text);
    pet_.Money = sign > 0 ? pet_.Money + race_.Bet : pet_.Money - race_.Bet;
    close();
}

}  // namespace race
