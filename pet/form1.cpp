/*
 * Wires the main window's timers and menu to the pet's methods and gives him his starting values.
 * Birth ticks first and at its end enables the Events menu, while ageing and the check-up run from
 * the start. The state belongs to the game, not to the window, so a rebuilt window carries on with
 * whatever Load leaves alone, such as Craps and Death.
 */
#include "pet/form1.h"

#include "killing/form2_vars.h"
#include "pet/form3.h"

namespace pet {

tk::WindowProps Form1::layout()
{
    return {.caption = "Quibbotron",
            .client = {570, 1905, 6630, 4290},
            .border = tk::Border::FixedDialog,
            .minButton = false,
            .maxButton = false,
            .showInTaskbar = false,
            .backColor = qb::colors::red};
}

Form1::Form1(tk::Game& game) : Window(game, std::string(kName), layout()), pet_(game.vars<Form1Vars>())
{
    setIcon(layoutPicture(assets::layout::icon.name));

    Timer8.onTimer = [this] { birthTick(); };
    Timer6.onTimer = [this] { ageTick(); };
    Timer7.onTimer = [this] { checkUp(); };
    Timer1.onTimer = [this] { Timer2.setEnabled(true); };
    Timer2.onTimer = [this] { blink(); };
    Timer9.onTimer = [this] { deathTick(); };
    Timer3.onTimer = [this] { exerciseTick(); };
    Timer4.onTimer = [this] { eatTick(); };
    Timer5.onTimer = [this] { sleepTick(); };
    Timer10.onTimer = [this] { droppingTick(); };
    Crapy.onClick = [this](int i) { clean(i); };

    menu2.onClick = [this] { feed(); };
    menu3.onClick = [this] { exercise(); };
    menu5.onClick = [this] { sleep(); };

    // The constructor's parameter hides the member function game(), hence this->.
    menu6.onClick = [this] { this->game().show<Form3>(); };
    menusave.onClick = [this] { save(); };
    menuload.onClick = [this] { load(); };
    menu4.onClick = [this] { open("Form2"); };
    menu666.onClick = [this] { open("Form12"); };
    menurace.onClick = [this] { open("Form5"); };
    menuspace.onClick = [this] { open("Form6"); };
    gotoschool.onClick = [this] { gotoSchool(); };
}

void Form1::Load()
{
    game().randomize();
    pet_.Strength = 50;
    pet_.Energy = 50;
    pet_.Money = 100;
    game().vars<killing::Form2Vars>().Speed = 100;
    // Int drops the fraction: a draw of 0.57 gives 5 + 10 = 15 here and 1 + 2 = 3 for EatTol.
    pet_.WhenDeath = qb::Int(game().rnd() * 10) + 10;
    pet_.EatTol = qb::Int(game().rnd() * 3) + 2;
}

// A click on the red ground, whatever the state of the menu.
void Form1::Click() { open("Form6"); }

// checkUp and gotoSchool close this window only on true, so a name that opens nothing leaves the
// pet in place.
bool Form1::open(std::string_view windowName) { return game().show(windowName); }

void Form1::gotoSchool()
{
    // Leaving for school closes the pet's window for good; until the school day
    // is part of the game the pet stays.
    if (open("Form7")) close();
}

}  // namespace pet
