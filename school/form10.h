#pragma once
// After school: the pet, Hopscotch and Spunky behind the school. Two seconds in,
// sixteen smoking frames play, then "Game Over!" ends the program.

#include "assets/layout_pictures.h"
#include "school/form10_vars.h"
#include "toolkit/toolkit.h"

namespace school {

class Form10 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form10";

    explicit Form10(tk::Game& game);

    tk::Timer Timer2{*this, "Timer2", {.interval = 2000, .enabled = true}};  // starts the frames
    tk::Timer Timer1{*this, "Timer1", {.interval = 300, .enabled = false}};  // the frames and the end
    tk::Image Image1{*this, "Image1", {1170, 630, 3465, 1890},
                     {.picture = layoutPicture(assets::layout::afterSchool.name)}};

    Form10Vars& vars() const { return vars_; }

private:
    void smokeTick();

    Form10Vars& vars_;
};

}  // namespace school
