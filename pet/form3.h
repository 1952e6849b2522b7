#pragma once
// The Stats window: the pet's energy, strength and money in large figures,
// refreshed ten times a second. It only reads the pet's state, which outlives
// the main window, so it goes on showing the last values after that closes.

#include "toolkit/toolkit.h"

namespace pet {

class Form3 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form3";

    explicit Form3(tk::Game& game);

    tk::CommandButton Command1{*this, "Command1", {840, 3960, 1335, 375}, {.caption = "&OK"}};
    tk::Label Label5{*this, "Label5", {0, 2520, 1095, 495}, name("Money:")};
    tk::Label MoneyLbl{*this, "MoneyLbl", {1200, 2400, 1695, 615}, figure()};
    tk::Label StrengthLbl{*this, "StrengthLbl", {1200, 1800, 1695, 615}, figure()};
    tk::Label Label3{*this, "Label3", {0, 1920, 1215, 495}, name("Strength:")};
    tk::Label EnergyLbl{*this, "EnergyLbl", {1200, 1080, 1695, 615}, figure()};
    tk::Label Label2{*this, "Label2", {0, 1200, 1095, 495}, name("Energy:")};
    tk::Label Label1{*this, "Label1", {0, 120, 3015, 615},
                     {.caption = "Stats",
                      .alignment = tk::Align::Center,
                      .backStyle = tk::BackStyle::Transparent,
                      .foreColor = qb::colors::blue,
                      .font = kLarge}};
    tk::Timer Timer1{*this, "Timer1", {.interval = 100, .enabled = true}};

private:
    static inline const tk::Font kSmall{.name = "Arial", .points = 14.25};
    static inline const tk::Font kLarge{.name = "Arial", .points = 26.25};

    static tk::LabelProps name(const char* caption)
    {
        return {.caption = caption, .backStyle = tk::BackStyle::Transparent, .foreColor = qb::colors::blue, .font = kSmall};
    }
    static tk::LabelProps figure()
    {
        return {.caption = "0", .backStyle = tk::BackStyle::Transparent, .foreColor = qb::colors::red, .font = kLarge};
    }

    void showValues();
};

}  // namespace pet
