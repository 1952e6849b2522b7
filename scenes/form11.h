/*
 * Holds the ride's controls, limits and state, while the constructor binds the handlers that do
 * the work. Load resets the speed in vars_, Timer2 raises it and Timer1 spends it as stripe
 * travel, so those two handlers meet only in that value. The station buttons go through tuneIn,
 * which also marks the radio as on and so lifts the speed limit. Timer3 and Timer4 start disabled
 * and run only when tuneIn enables them. The lever touches nothing but the lamps.
 */
#pragma once
// The car ride, seen from above: a yellow stripe slides past the car ever
// faster, the speed display counts up to a limit, a three-station radio changes
// the display, the passenger's quote and that limit, and a lever lights up to
// three lamps.

#include "assets/layout_pictures.h"
#include "scenes/form11_vars.h"
#include "toolkit/toolkit.h"

namespace scenes {

class Form11 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form11";

    // The speed, in twips of stripe travel a tick.
    static constexpr int kStartSpeed = 10;
    static constexpr int kSpeedStep = 10;
    static constexpr int kLimitRadioOff = 450;
    static constexpr int kLimitRadioOn = 850;
    static constexpr int kSpeedPerMph = 10;
    // Tested for equality, so the speed has to land on exactly 500: from 10 in steps of 10 it
    // does, on the 49th tick, but steps of 20 would go from 490 to 510 and skip the line. With the
    // radio off the speed is held at 450 and never gets there.
    static constexpr int kBrakeFailsAtMph = 50;
    static constexpr qb::Color kLampOff = qb::colors::white;
    static constexpr qb::Color kLampOn = qb::colors::red;

    explicit Form11(tk::Game& game);

    // ----- layout, from the front to the back; the buttons and the lever stand before all the rest
    tk::CommandButton Command1{*this, "Command1", {180, 1125, 465, 555}, station("1")};
    tk::CommandButton Command2{*this, "Command2", {720, 1125, 465, 555}, station("2")};
    tk::CommandButton Command3{*this, "Command3", {1260, 1125, 465, 555}, station("3")};
    // The range matches the lamp indices 0 to 2, which lightLamps relies on when it counts down to
    // the lever's value. The starting value 2 agrees with Shape3_2 being the one lamp created lit.
    tk::ScrollBar VScroll1{*this, "VScroll1", {1845, 630, 195, 1050},
                           {.orientation = tk::Orientation::Vertical, .min = 0, .max = 2, .value = 2}};

    tk::Label Label5{*this, "Label5", {0, 0, 1500, 555},
                     {.caption = "0",
                      .alignment = tk::Align::Right,
                      .backColor = qb::colors::black,
                      .foreColor = qb::colors::red,
                      .font = {.name = "Times New Roman", .points = 24, .bold = true}}};
    tk::Label Label4{*this, "Label4", {1485, 225, 780, 330},
                     {.caption = "MPH",
                      .alignment = tk::Align::Center,
                      .backColor = qb::colors::black,
                      .foreColor = qb::colors::green,
                      .font = kTimes}};
    tk::Label Label3{*this, "Label3", {2565, 135, 2355, 465}, speech("Chubs:", tk::Align::Center)};
    // Both tuneIn and speedUp write here, and the later text replaces the earlier one.
    tk::Label Label2{*this, "Label2", {2565, 675, 2400, 1095},
                     speech("\"Everyone in, except Quibbo can't ride in da chunk.\"", tk::Align::Left)};
    // Declared before its lamps because each takes the array in its constructor, and members are
    // built in declaration order.
    tk::ControlArray<tk::Shape> Shape3{*this, "Shape3"};
    tk::Shape Shape3_0{Shape3, 0, {2115, 630, 330, 330}, lamp(kLampOff)};
    tk::Shape Shape3_1{Shape3, 1, {2115, 1035, 285, 285}, lamp(kLampOff)};
    tk::Shape Shape3_2{Shape3, 2, {2160, 1440, 195, 195}, lamp(kLampOn)};
    tk::Label Label1{*this, "Label1", {135, 585, 1635, 465},
                     {.caption = "OFF",
                      .alignment = tk::Align::Center,
                      .backColor = qb::colors::black,
                      .foreColor = qb::colors::green,
                      .font = kTimes,
                      .border = true}};
    tk::Image Image1{*this, "Image1", {1080, 2790, 705, 345}, {.picture = layoutPicture(assets::layout::car.name)}};
    // The road stripe, the only element of its array.
    tk::ControlArray<tk::Shape> Shape2{*this, "Shape2"};
    tk::Shape Shape2_1{Shape2, 1, {2385, 2520, 1365, 195},
                       {.backStyle = tk::BackStyle::Opaque, .backColor = qb::colors::yellow}};
    tk::Shape Shape1{*this, "Shape1", {0, 1800, 5100, 1500},
                     {.fillStyle = tk::FillStyle::Solid, .fillColor = kRoadGrey}};
    tk::Shape Shape4{*this, "Shape4", {45, 585, 2445, 1140},
                     {.fillStyle = tk::FillStyle::Solid,
                      .fillColor = qb::colors::blue,
                      .borderColor = qb::colors::white,
                      .borderWidth = 2}};

    tk::Timer Timer1{*this, "Timer1", {.interval = 10, .enabled = true}};     // the stripe
    tk::Timer Timer2{*this, "Timer2", {.interval = 100, .enabled = true}};    // the speed
    tk::Timer Timer3{*this, "Timer3", {.interval = 2000, .enabled = false}};  // station 1's display
    tk::Timer Timer4{*this, "Timer4", {.interval = 2000, .enabled = false}};  // station 2's display

protected:
    void Load() override;

private:
    static constexpr qb::Color kRoadGrey = 0x00808080;
    static inline const tk::Font kTimes{.name = "Times New Roman", .points = 15.75};
    static inline const tk::Font kSans{.name = "MS Sans Serif", .points = 12};

    static tk::ButtonProps station(const char* caption)
    {
        return {.caption = caption, .font = {.name = "MS Sans Serif", .points = 24}};
    }
    static tk::LabelProps speech(const char* caption, tk::Align alignment)
    {
        return {.caption = caption,
                .alignment = alignment,
                .backColor = qb::colors::black,
                .foreColor = qb::colors::white,
                .font = kSans,
                .border = true};
    }
    static tk::ShapeProps lamp(qb::Color fill)
    {
        return {.shape = tk::ShapeKind::Circle, .fillStyle = tk::FillStyle::Solid, .fillColor = fill};
    }

    // Moves first and tests afterwards: at speed 450 a left edge of -1000 becomes -1450, which is
    // below -1365, so the stripe restarts at the window's width and the overshoot is dropped.
    void moveStripe();
    void speedUp();

    // Sets both display timers on each call, since a Timer3 left running would write 99.1 over
    // station 2's caption.
    void tuneIn(const char* display, const char* quote, bool station1Display, bool station2Display);
    void lightLamps();

    Form11Vars& vars_;
};

}  // namespace scenes
