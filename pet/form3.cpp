#include "pet/form3.h"

#include "pet/form1_vars.h"

namespace pet {

Form3::Form3(tk::Game& game)
    : Window(game, std::string(kName), {.caption = "Stats", .client = {3075, 2730, 2955, 4350}, .maxButton = false})
{
    Timer1.onTimer = [this] { showValues(); };
    Command1.onClick = [this] { close(); };
}

// The whole part of each value, never rounded up: 47.9 shows 47%, -0.1 shows -1%.
void Form3::showValues()
{
    const Form1Vars& v = game().vars<Form1Vars>();
    EnergyLbl.setCaption(qb::Int(v.Energy).str() + "%");
    StrengthLbl.setCaption(qb::Int(v.Strength).str() + "%");
    MoneyLbl.setCaption("$" + qb::Int(v.Money).str());
}

}  // namespace pet
