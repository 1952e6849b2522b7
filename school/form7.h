#pragma once
// The walk to school: the pet walks from the left edge towards the school, meets
// the bully once on the way (the bully window, Form8, takes the answer), and
// either reaches the school, where the class (Form9) takes over, or falls to the
// bully's spell, which ends the game.

#include "assets/layout_pictures.h"
#include "school/form7_vars.h"
#include "toolkit/toolkit.h"

namespace school {

class Form7 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form7";

    explicit Form7(tk::Game& game);

    // ----- layout, from the front to the back
    tk::Line Line4{*this, "Line4", {630, 210, 1155, 525}, kSunRay};
    tk::Line Line3{*this, "Line3", {525, 420, 840, 840}, kSunRay};
    tk::Line Line2{*this, "Line2", {210, 525, 525, 1260}, kSunRay};
    tk::Shape Shape2{*this, "Shape2", {-210, -315, 855, 960},
                     {.shape = tk::ShapeKind::Circle,
                      .backStyle = tk::BackStyle::Opaque,
                      .backColor = qb::colors::yellow,
                      .borderColor = qb::colors::yellow}};
    tk::Shape Shape1{*this, "Shape1", {0, 2940, 6735, 1170},
                     {.backStyle = tk::BackStyle::Opaque, .backColor = kRoad, .borderColor = kRoad}};
    tk::Line Line1{*this, "Line1", {0, 2940, 3990, 2940}};
    tk::Image Image3{*this, "Image3", {2100, 2205, 615, 750},
                     {.picture = layoutPicture(assets::layout::bully.name), .visible = false}};
    tk::Image Image2{*this, "Image2", {0, 2250, 780, 675}, {.picture = layoutPicture(assets::layout::capPet.name)}};
    tk::Image Image1{*this, "Image1", {4095, 735, 2640, 2220},
                     {.picture = layoutPicture(assets::layout::school.name), .stretch = true}};

    // The walk. 10 ms ticks at the toolkit's 55 ms: about 3.7 s to the school.
    tk::Timer Timer1{*this, "Timer1", {.interval = 10, .enabled = true}};
    tk::Timer Timer2{*this, "Timer2", {.interval = 500, .enabled = false}};  // the bully's frames
    tk::Timer Timer3{*this, "Timer3", {.interval = 500, .enabled = false}};  // the spell and the end

    Form7Vars& vars() const { return vars_; }

private:
    static constexpr qb::Color kRoad = 0x00004080;  // brown
    static constexpr tk::LineProps kSunRay{.color = qb::colors::yellow};

    void walk();
    void bullyTick();
    void spellTick();
    void riseOutOfSight();

    Form7Vars& vars_;
};

}  // namespace school
