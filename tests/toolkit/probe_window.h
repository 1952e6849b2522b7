/*
 * Gives tests a window that writes down what happens to it. The constructor hooks the timer and
 * the clickable controls to handlers that append to public lists, and the overridden window events
 * add to counters or to the key list. A test drives the window and then reads those members. What
 * must outlast one window, or be set before it exists, is kept in the game's variables instead.
 */
#pragma once
// A small window with one control of each kind, for the toolkit's own tests.

#include "toolkit/testing/test_game.h"
#include "toolkit/toolkit.h"

#include <vector>

namespace probe {

struct ProbeVars {
    qb::Value preset;  // written by tests before the window exists
    qb::Value seenByLoad;
    int loads = 0;
};

class Probe : public tk::Window {
public:
    static constexpr std::string_view kName = "Probe";

    explicit Probe(tk::Game& game)
        : Window(game, std::string(kName),
                 {.caption = "Probe", .client = {1000, 1000, 4500, 3000}, .border = tk::Border::FixedDialog})
    {
        // The handlers are set in the body because the controls exist by then. Here game() needs
        // this->, since the plain name means the constructor's parameter.
        Ticker.onTimer = [this] { ticks.push_back(this->game().scheduler().nowMs()); };
        Caption.onClick = [this] { clicked.push_back("Caption"); };
        Front.onClick = [this] { clicked.push_back("Front"); };
        Behind.onClick = [this] { clicked.push_back("Behind"); };
        Dots.onClick = [this](int i) { clicked.push_back("Dots(" + std::to_string(i) + ")"); };
    }

    // Back to front.
    tk::Shape Ground{*this, "Ground", {0, 0, 4500, 3000}, {.backStyle = tk::BackStyle::Opaque, .backColor = 0xFF}};
    tk::Image Behind{*this, "Behind", {300, 300, 900, 900}, {.stretch = true}};
    // Overlaps Behind from 600 up to 1199 on both axes, so a click at (1000, 1000) lies in both
    // images and shows which one is in front.
    tk::Image Front{*this, "Front", {600, 600, 900, 900}, {.stretch = true}};
    tk::Image Hidden{*this, "Hidden", {2000, 300, 900, 900}, {.stretch = true, .visible = false}};
    tk::Label Caption{*this, "Caption", {2000, 1500, 1500, 300}, {.caption = "design"}};
    tk::Shape Lamp{*this, "Lamp", {2000, 2200, 300, 300}, {.shape = tk::ShapeKind::Circle}};
    // Must stand before its elements, which are built with a reference to it. Its one click
    // handler serves them all and gets the index.
    tk::ControlArray<tk::Image> Dots{*this, "Dots"};
    tk::Image Dot0{Dots, 0, {3600, 300, 300, 300}, {.stretch = true}};
    tk::Image Dot1{Dots, 1, {3600, 900, 300, 300}, {.stretch = true}};
    tk::Timer Ticker{*this, "Ticker", {.interval = 500, .enabled = false}};

    std::vector<std::int64_t> ticks;
    std::vector<std::string> clicked;
    int windowClicks = 0;
    std::vector<char> keys;
    int resizes = 0;

protected:
    void Load() override
    {
        ProbeVars& v = game().vars<ProbeVars>();
        // Counted in the game's variables, so the number goes on when a closed window is made
        // again.
        ++v.loads;
        v.seenByLoad = v.preset;
    }
    void Click() override { ++windowClicks; }
    void KeyPress(char c) override { keys.push_back(c); }
    void Resize() override { ++resizes; }
};

// A second window that keeps the program running while a Probe closes.
class Keeper : public tk::Window {
public:
    static constexpr std::string_view kName = "Keeper";
    explicit Keeper(tk::Game& game) : Window(game, std::string(kName), {.caption = "Keeper"}) {}
};

}  // namespace probe
