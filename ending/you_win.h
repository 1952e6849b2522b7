#pragma once
// The happy ending: the pet wired to a TNT box. A click on the box sets off the
// explosion; the pet's figure then shrinks while it throws off fireworks, and
// the finale brings the tune, the rainbow, the credits and "Game Over". A click
// on the window (or on anything on it but the box) ends the program.

#include "assets/layout_pictures.h"
#include "ending/fireworks.h"
#include "toolkit/toolkit.h"

namespace ending {

// The window's variables; they outlive it.
struct YouWinVars {
    qb::Value NukeFrame;  // the explosion frame last shown, 1 to 8
    Fireworks fireworks;
};

class YouWin : public tk::Window {
public:
    static constexpr std::string_view kName = "YouWin";

    explicit YouWin(tk::Game& game);

    // ----- layout, from the front to the back
    tk::Label Label3{*this, "Label3", {840, 240, 3855, 375},
                     {.caption = "Click the TNT Box!",
                      .backStyle = tk::BackStyle::Transparent,
                      .font = {.name = "Arial Black", .points = 15.75}}};
    tk::Label Label2{*this, "Label2", {5640, 1320, 5655, 855},
                     {.caption = "Game Over",
                      .alignment = tk::Align::Center,
                      .backStyle = tk::BackStyle::Transparent,
                      .foreColor = qb::colors::red,
                      .font = {.name = "Arial", .points = 36, .bold = true, .italic = true}}};
    tk::Label Label1{*this, "Label1", {120, 3600, 5415, 9120},
                     {.caption = kCredits,
                      .backStyle = tk::BackStyle::Transparent,
                      .foreColor = qb::colors::red,
                      .font = {.name = "Arial Black", .points = 27.75}}};
    tk::MediaObject OLE1{*this, "OLE1", {840, 4080, 1515, 945}, {.link = "C:\\QuibboImg\\stuck_with_you.mid"}};
    tk::Image Image2{*this, "Image2", {840, 1920, 780, 675},
                     {.picture = layoutPicture(assets::layout::outlinePet.name), .stretch = true, .visible = false}};
    tk::Image Image1{*this, "Image1", {240, 840, 4800, 2100}, {.picture = layoutPicture(assets::layout::tnt.name)}};
    tk::Image Image3{*this, "Image3", {0, 0, 15, 3855},
                     {.picture = layoutPicture(assets::layout::rainbow.name), .stretch = true, .visible = false}};

    tk::Timer Timer1{*this, "Timer1", {.interval = 10, .enabled = true}};    // fireworks
    tk::Timer Timer2{*this, "Timer2", {.interval = 10, .enabled = false}};   // shrinking figure, launches
    tk::Timer Timer3{*this, "Timer3", {.interval = 250, .enabled = false}};  // explosion frames
    tk::Timer Timer4{*this, "Timer4", {.interval = 3000, .enabled = false}}; // tune and rainbow
    tk::Timer Timer5{*this, "Timer5", {.interval = 10, .enabled = false}};   // credits
    tk::Timer Timer6{*this, "Timer6", {.interval = 10, .enabled = false}};   // "Game Over" slide

    // Starts one burst of fireworks at (xa, ya) twips, in the lowest free slot.
    void BlowReset(const qb::Value& xa, const qb::Value& ya);

    YouWinVars& vars() const { return v_; }

protected:
    void Load() override;
    void Click() override;

private:
    // Our own credits; a carriage return breaks the line. The label's top lies
    // just inside the window at first, so the text opens with an empty line and
    // shows nothing until it rolls.
    static constexpr const char* kCredits =
        "\rQuibbotron\r\rStarring Quibbo\r\rwith Hopscotch, Chubs and Spunky\r\rThank you for playing!";

    void boxClicked();
    void explosionTick();
    void launch();
    void fireworksTick();
    void musicAndRainbow();
    void creditsTick();
    void gameOverTick();

    YouWinVars& v_;
};

}  // namespace ending
