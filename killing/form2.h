#pragma once
// The Killing Ground: the pet runs from one random target to the next and the
// player tries to click him. A hit blows him up and executes him; the fifth miss
// taunts the player and closes the window, and the pet lives on.

#include "assets/layout_pictures.h"
#include "killing/form2_vars.h"
#include "toolkit/toolkit.h"

namespace killing {

class Form2 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form2";

    explicit Form2(tk::Game& game);

    // ----- layout, from the front to the back
    tk::Timer Timer2{*this, "Timer2", {.interval = 200, .enabled = false}};  // explosion and execution
    tk::Timer Timer1{*this, "Timer1", {.interval = 10, .enabled = true}};    // chase
    tk::Label Label1{*this, "Label1", {0, -615, 6195, 2085},
                     {.caption = "Game Over!",
                      .alignment = tk::Align::Center,
                      .backStyle = tk::BackStyle::Transparent,
                      .foreColor = qb::colors::red,
                      .font = {.name = "Times New Roman", .points = 36},
                      .visible = false}};
    tk::Image Image1{*this, "Image1", {1245, 1470, 780, 675},
                     {.picture = layoutPicture(assets::layout::killingPet.name), .stretch = true}};

    Form2Vars& vars() const { return v_; }

protected:
    void Load() override;
    void Click() override;

private:
    void drawTarget();
    void chase();
    void hit();
    void miss();
    void explosionTick();
    void execute();
    void slide();

    Form2Vars& v_;
};

}  // namespace killing
