#pragma once
// The bully window: Bully McGub demands the pet's money and the player picks the
// pet's answer. Two answers start the bully's spell on the walk window, the
// third sends him away and lets the walk go on. No answer touches the pet's money.

#include "toolkit/toolkit.h"

namespace school {

class Form8 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form8";

    explicit Form8(tk::Game& game);

    // ----- layout, from top to bottom
    tk::Label Label1{*this, "Label1", {0, 105, 2430, 1065},
                     {.caption = "Hey, I'm Bully McGub. Gimme all yo money.",
                      .font = {.name = "MS Sans Serif", .points = 13.5}}};
    tk::OptionButton Option1{*this, "Option1", {0, 1470, 2430, 225}, {.caption = "Now, you just SHUP!", .value = true}};
    tk::OptionButton Option2{*this, "Option2", {0, 1890, 2430, 435},
                             {.caption = "Yes, kind sir here is all my money."}};
    tk::OptionButton Option3{*this, "Option3", {0, 2520, 2430, 435},
                             {.caption = "WELL! What do I look like, a money tree."}};
    tk::CommandButton Command1{*this, "Command1", {105, 3255, 2220, 435}, {.caption = "&Speak the truth"}};

private:
    void speakTheTruth();
};

}  // namespace school
