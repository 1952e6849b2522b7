#pragma once
// The bet window: the player picks a rival and a bet from $1 up to the pet's
// money as it was when the window was built, and OK hands both to the race
// window, shows it and closes this one. The money changes only when the race
// is decided. The close box hands nothing over. An option that only has the
// focus is not chosen: a click or an arrow key chooses.

#include "assets/layout_pictures.h"
#include "race/colors.h"
#include "toolkit/toolkit.h"

namespace race {

class Form5 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form5";

    explicit Form5(tk::Game& game);

    // ----- layout. Nothing overlaps; the focusable controls are declared in
    // their tab order (Option1, Option2, Command1, HScroll1, Option3), which
    // the view follows.
    tk::Label Label1{*this, "Label1", {0, 0, 3855, 1215}, heading("Choose Your Opponent", qb::colors::blue)};
    tk::Image Image1{*this, "Image1", {2520, 960, 780, 675}, {.picture = layoutPicture(assets::layout::hopscotch.name)}};
    tk::OptionButton Option1{*this, "Option1", {120, 1080, 2055, 255}, rival("Hopscotch")};
    tk::Image Image2{*this, "Image2", {2520, 1920, 780, 675}, {.picture = layoutPicture(assets::layout::chubs.name)}};
    tk::OptionButton Option2{*this, "Option2", {120, 2040, 2055, 255}, rival("Chubs")};
    tk::Image Image3{*this, "Image3", {2505, 2940, 780, 675}, {.picture = layoutPicture(assets::layout::spunky.name)}};
    tk::CommandButton Command1{*this, "Command1", {945, 5040, 2055, 375}, {.caption = "&OK"}};
    tk::Label Label2{*this, "Label2", {0, 3570, 3855, 735}, heading("Bet Amount", qb::colors::blue)};
    tk::ScrollBar HScroll1{*this, "HScroll1", {120, 4095, 3735, 255},
                           {.min = 1, .value = 1, .smallChange = 1, .largeChange = 5}};
    tk::Label MoneyLbl{*this, "MoneyLbl", {0, 4410, 3855, 495}, heading("$1", qb::colors::red)};
    tk::OptionButton Option3{*this, "Option3", {105, 3045, 2055, 255}, rival("Spunky")};

protected:
    void Load() override;

private:
    static inline const tk::Font kArial{.name = "Arial", .points = 21.75};

    static tk::LabelProps heading(const char* caption, qb::Color color)
    {
        return {.caption = caption,
                .alignment = tk::Align::Center,
                .backStyle = tk::BackStyle::Transparent,
                .foreColor = color,
                .font = kArial};
    }
    static tk::OptionProps rival(const char* caption)
    {
        return {.caption = caption, .backColor = kGrass, .foreColor = qb::colors::white};
    }

    void showBet();
    void ok();
};

}  // namespace race
