#pragma once
// Space War: the pet's jet (Image1, the player's) against the computer's jet
// (Image2) on either side of a dotted centre line. "8", "2", "4" and "6" move the
// player's jet, "s" fires a blue laser to the right; the computer flies from one
// random point of the right half to the next and fires red lasers at random.
// The first hit drops the hit jet out of the field, tells the player who won
// and closes the window.
//
// W and H, wherever the duel uses them, are the window's outer width() and
// height(), read at each use.

#include "assets/layout_pictures.h"
#include "spacewar/form6_vars.h"
#include "toolkit/toolkit.h"

namespace spacewar {

class Form6 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form6";

    explicit Form6(tk::Game& game);

    // ----- layout, from the front to the back
    tk::Timer Timer1{*this, "Timer1", {.interval = 10, .enabled = true}};  // the duel's tick
    // Element 0 of each side stays hidden where it was laid out; elements 1 to 5
    // are the lasers in flight, copies of it stacked just in front of it.
    tk::ControlArray<tk::Shape> BlueLaser{*this, "BlueLaser"};
    tk::Shape BlueLaser0{BlueLaser, 0, {3945, 1725, 300, 90},
                         {.fillStyle = tk::FillStyle::UpwardDiagonal,
                          .fillColor = qb::colors::blue,
                          .borderColor = qb::colors::blue,
                          .visible = false}};
    tk::ControlArray<tk::Shape> RedLaser{*this, "RedLaser"};
    tk::Shape RedLaser0{RedLaser, 0, {1635, 1815, 300, 105},
                        {.fillStyle = tk::FillStyle::UpwardDiagonal,
                         .fillColor = qb::colors::red,
                         .borderColor = kDarkRed,
                         .visible = false}};
    tk::Line Line1{*this, "Line1", {2880, 0, 2880, 3585}, {.color = qb::colors::white, .style = tk::LineStyle::Dot}};
    tk::Image Image2{*this, "Image2", {4395, 1320, 855, 645}, {.picture = layoutPicture(assets::layout::jetEnemy.name)}};
    tk::Image Image1{*this, "Image1", {480, 1440, 855, 645}, {.picture = layoutPicture(assets::layout::jetPet.name)}};

protected:
    void Load() override;
    void Resize() override;
    void KeyPress(char c) override;

private:
    static constexpr qb::Color kDarkRed = 0x000000C0;

    void tick();
    // Moves one side's lasers; true when one of them hit, and the duel is over.
    bool fly(tk::ControlArray<tk::Shape>& lasers, InFlight& inFlight, qb::Twips step, tk::Image& target,
             const char* message);
    void chase();
    bool nearTarget() const;
    void newTarget();
    void fireRed();
    void fall(tk::Image& jet, const char* message);

    Form6Vars& vars_;
};

}  // namespace spacewar
