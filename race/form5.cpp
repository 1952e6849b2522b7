#include "race/form5.h"

#include "pet/form1_vars.h"
#include "race/form4.h"

#include <algorithm>

namespace race {

Form5::Form5(tk::Game& game)
    : Window(game, std::string(kName),
             {.caption = "Choose Opponent/Make Bet",
              .client = {3315, 1380, 3945, 5565},
              .border = tk::Border::FixedSingle,
              .minButton = false,
              .maxButton = false,
              .backColor = kGrass})
{
    HScroll1.onChange = [this] { showBet(); };
    Command1.onClick = [this] { ok(); };
}

// The maximum is read once, here. Below $1 the bar would run from 1 down to the
// money and offer $0 or less, a bet that a win would charge for: it offers $1.
void Form5::Load()
{
    const pet::Form1Vars& pet = game().vars<pet::Form1Vars>();
    HScroll1.setMax(std::max<int>(HScroll1.min(), pet.Money.toInt16()));
}

void Form5::showBet() { MoneyLbl.setCaption("$" + std::to_string(HScroll1.value())); }

// With no rival chosen the race keeps the last one (none before the first race).
void Form5::ok()
{
    Form4Vars& race = game().vars<Form4Vars>();
    if (Option1.value()) {
        race.NN = kHopscotch;
        race.Nopp = "Hopscotch";
    }
    if (Option2.value()) {
        race.NN = kChubs;
        race.Nopp = "Chubs";
    }
    if (Option3.value()) {
        race.NN = kSpunky;
        race.Nopp = "Spunky";
    }
    race.Bet = qb::Value::integer(static_cast<std::int16_t>(HScroll1.value()));
    game().show<Form4>();
    close();
}

}  // namespace race
