#pragma once
// The race window: the pet in the upper lane against one rival in the lower,
// toward a hatched finish line. Built once a race by the bet window's OK: the
// rules box, then three lights and four beeps a second apart, then the race,
// the pet on alternate "q" and "w" keys, the rival on Timer2. The first runner
// found at the line decides it: a result box, the bet added to or taken from
// the pet's money, and the window closes itself.
//
// Timers tick behind message boxes here, so the race keeps a state of its own:
// keys count only while it is Running, Timer2 runs only then, and the money
// changes once, after the result box.

#include "assets/layout_pictures.h"
#include "pet/form1_vars.h"
#include "race/colors.h"
#include "race/form4_vars.h"
#include "toolkit/toolkit.h"

#include <string>

namespace race {

enum class RaceState { Rules, Countdown, Running, Decided };

class Form4 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form4";

    explicit Form4(tk::Game& game);

    // ----- layout, from the back to the front
    tk::Image Image1{*this, "Image1", {480, 840, 780, 675}, {.picture = layoutPicture(assets::layout::racePet.name)}};
    tk::Image Image2{*this, "Image2", {480, 2040, 780, 675}, {.picture = layoutPicture(assets::layout::hopscotch.name)}};
    tk::ControlArray<tk::Shape> Light{*this, "Light"};
    tk::Shape Light0{Light, 0, {2760, 1080, 375, 375}, lamp(qb::colors::red)};
    tk::Shape Light1{Light, 1, {2760, 1680, 375, 375}, lamp(qb::colors::yellow)};
    tk::Shape Light2{Light, 2, {2760, 2280, 375, 375}, lamp(qb::colors::green)};
    tk::Shape FinishLine{*this, "FinishLine", {5640, 0, 135, 3615},
                         {.backStyle = tk::BackStyle::Opaque,
                          .backColor = qb::colors::black,
                          .fillStyle = tk::FillStyle::UpwardDiagonal,
                          .fillColor = qb::colors::white}};
    tk::Timer Timer3{*this, "Timer3", {.interval = 1000, .enabled = true}};  // the starting lights
    tk::Timer Timer2{*this, "Timer2", {.interval = 10, .enabled = false}};   // the rival's running

    RaceState state() const { return state_; }

protected:
    void Load() override;
    void KeyPress(char c) override;

private:
    // Lights(0..2) lit one after the other; the tick after the last starts the race.
    static constexpr int kLastLight = 3;
    static constexpr int kPetFrames = 3;  // RaceQuibbo1 to 3

    static tk::ShapeProps lamp(qb::Color c)
    {
        return {.shape = tk::ShapeKind::Circle, .backStyle = tk::BackStyle::Opaque, .backColor = c, .visible = false};
    }

    std::string rules() const;
    void showStandingPicture();
    void lightsTick();
    void rivalTick();
    void spunkyRuns();
    // Ends the race: the result box, then the pet's money plus `sign` × Bet,
    // then the window closes.
    void decide(const std::string& text, int sign);
    bool atFinish(const tk::Image& runner) const;

    Form4Vars& race_;
    pet::Form1Vars& pet_;
    RaceState state_ = RaceState::Rules;
};

}  // namespace race
