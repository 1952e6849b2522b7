/*
 * Gives the Qt view tests a window whose starting look, texts and values are fixed, and a fixture
 * that drives it. Tests change or click its controls and then read back either canvas pixels or
 * what the handlers recorded in the window's own members. The fixture attaches the view to the
 * game first, then shows a window and waits until it is on screen, and only then do its widget
 * lookups have a top-level to search. Positions are in twips at 15 to the pixel, so a left of 300
 * is pixel 20.
 */
#pragma once
// A window with one control of each kind, laid out so that every control has
// pixels of its own to look at (client area 400 x 300 px at 100, 100 on the
// screen), and the fixture that shows it through the real Qt view.

#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"
#include "toolkit/toolkit.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace viewprobe {

// Each call builds a new picture object, even for the same size and colour. Format_RGB32 stores no
// alpha, so the pixels are always opaque.
inline tk::PicturePtr solidPicture(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return std::make_shared<qtview::QtPicture>(img);
}

class ViewProbe : public tk::Window {
public:
    static constexpr std::string_view kName = "ViewProbe";

    explicit ViewProbe(tk::Game& game, tk::Border border = tk::Border::FixedSingle)
        : Window(game, std::string(kName),
                 {.caption = "View Probe",
                  .client = {1500, 1500, 6000, 4500},
                  .border = border,
                  .backColor = qb::colors::white})
    {
        // The handlers are set after all controls are built, so the bar's starting value of 5
        // leaves no entry in the log.
        Go.onClick = [this] { log.push_back("Go"); };
        Picture.onClick = [this] { log.push_back("Picture"); };
        OptA.onClick = [this] { log.push_back("OptA"); };
        OptB.onClick = [this] { log.push_back("OptB"); };
        // The value is read when the handler runs, so a step up from 5 logs "Bar=6".
        Bar.onChange = [this] { log.push_back("Bar=" + std::to_string(Bar.value())); };
        Feed.onClick = [this] { log.push_back("Feed"); };
        Sleep.onClick = [this] { log.push_back("Sleep"); };
        Race.onClick = [this] { log.push_back("Race"); };
        Rows.addItem("first");
        Rows.addItem("second");
        Rows.addItem("third");
    }

    // Back to front.
    tk::Shape RedBox{*this, "RedBox", {300, 300, 900, 600}, {.backStyle = tk::BackStyle::Opaque, .backColor = qb::colors::red}};
    tk::Shape Hatch{*this, "Hatch", {1500, 300, 1200, 900},
                    {.backStyle = tk::BackStyle::Opaque, .backColor = qb::colors::white,
                     .fillStyle = tk::FillStyle::UpwardDiagonal, .fillColor = qb::colors::blue}};
    tk::Shape Ball{*this, "Ball", {3000, 300, 1500, 900},
                   {.shape = tk::ShapeKind::Circle, .fillStyle = tk::FillStyle::Solid, .fillColor = qb::colors::green,
                    .borderColor = qb::colors::green}};
    tk::Shape Frame{*this, "Frame", {4800, 300, 900, 900}, {.borderColor = qb::colors::blue, .borderWidth = 3}};
    // The repaint tests set this caption, the ball's green, the bar's 5 and "&Go" again and expect
    // no paint, so a new starting value here must be changed there too.
    tk::Label Sign{*this, "Sign", {300, 1500, 1800, 450},
                   {.caption = "Hello there", .backColor = qb::colors::yellow, .font = {.name = "Arial", .points = 12}}};
    tk::Label Wrap{*this, "Wrap", {300, 2100, 900, 600},
                   {.caption = "one two three four", .backStyle = tk::BackStyle::Transparent}};
    // Starts hidden so that a test can show it and see red pixels appear.
    tk::Label Ghost{*this, "Ghost", {4800, 2550, 900, 300}, {.backColor = qb::colors::red, .visible = false}};
    // Stretching makes the 4 x 4 picture from Load fill the whole 40 x 40 pixel box.
    tk::Image Picture{*this, "Picture", {2400, 1500, 600, 600}, {.stretch = true}};
    tk::Line Rule{*this, "Rule", {300, 3000, 2100, 3000}, {.color = qb::colors::red, .width = 2}};
    tk::Line Dots{*this, "Dots", {300, 3150, 2100, 3150}, {.color = qb::colors::black, .style = tk::LineStyle::Dot}};
    tk::CommandButton Go{*this, "Go", {3300, 1500, 1200, 450}, {.caption = "&Go"}};
    tk::OptionButton OptA{*this, "OptA", {4650, 1500, 1200, 300}, {.caption = "A", .value = true, .backColor = qb::colors::white}};
    tk::OptionButton OptB{*this, "OptB", {4650, 1950, 1200, 300}, {.caption = "B", .backColor = qb::colors::white}};
    tk::ListBox Rows{*this, "Rows", {300, 3300, 1800, 900}};
    tk::ScrollBar Bar{*this, "Bar", {2400, 3300, 2400, 255}, {.max = 10, .value = 5, .smallChange = 1, .largeChange = 3}};
    tk::MediaObject Tune{*this, "Tune", {2400, 2400, 600, 600}, {.link = "c:\\quibboimg\\tune.mid"}};
    // Must stand before its keys, which take it by reference when they are built; the same holds
    // for Events and Games and the menus under them.
    tk::ControlArray<tk::CommandButton> Keys{*this, "Keys"};
    tk::CommandButton Key0{Keys, 0, {4950, 3300, 600, 450}, {.caption = "K0"}};
    tk::CommandButton Key1{Keys, 1, {4950, 3900, 600, 450}, {.caption = "K1"}};

    tk::Menu Events{*this, "Events", {.caption = "&Events"}};
    tk::Menu Feed{Events, "Feed", {.caption = "&Feed"}};
    tk::Menu Bar1{Events, "Bar1", {.caption = "-"}};
    // Disabled but still given a handler, so a "Sleep" entry in the log would show that the
    // command ran.
    tk::Menu Sleep{Events, "Sleep", {.caption = "&Sleep", .enabled = false}};
    tk::Menu Games{Events, "Games", {.caption = "&Games"}};
    tk::Menu Race{Games, "Race", {.caption = "&Race"}};

    std::vector<std::string> log;
    std::vector<char> keys;
    int windowClicks = 0;
    int resizes = 0;

protected:
    void Load() override
    {
        Picture.setPicture(solidPicture(4, 4, Qt::blue));
        // Lands on canvas pixel 200, 280, a spot that no control covers.
        pset(3000, 4200, qb::colors::red);
    }
    void Click() override { ++windowClicks; }
    void KeyPress(char c) override { keys.push_back(c); }
    void Resize() override { ++resizes; }
};

// Shows toolkit windows through the real QtView, on the virtual clock.
class ViewTest : public ::testing::Test {
protected:
    ViewTest() { t.game.setView(&view); }

    template <class W = ViewProbe>
    W& shown()
    {
        // An EXPECT is used below because ASSERT macros return without a value, which a function
        // returning a reference cannot do.
        W& w = t.game.window<W>();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(top(w)));
        return w;
    }
    QWidget* top(const tk::Window& w) const { return view.topLevelOf(w); }
    QWidget* canvas(const tk::Window& w) const { return top(w)->findChild<QWidget*>("canvas"); }
    template <class T = QWidget>
    T* widget(const tk::Window& w, const char* name) const
    {
        // Searches all descendants and gives null when none has both this type and this object
        // name.
        return top(w)->findChild<T*>(name);
    }
    // Grabbing renders the canvas and so sends it paint events; keep it outside the life of a
    // recorder that counts paints.
    QImage grab(const tk::Window& w) const { return canvas(w)->grab().toImage(); }

    // Declared before the game, which is given its address and so must be built after it and
    // destroyed before it.
    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = {}, .pictures = &pictures}};
    qtview::QtView view;
};

}  // namespace viewprobe
