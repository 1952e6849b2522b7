/*
 * Checks when a property setter makes the window's revision number move. A panel of controls is
 * built with known starting values, and a table pairs, for each property, a call that sets what is
 * already there with a call that sets something new. The loop runs both against one panel and
 * compares the revision before and after. A separate test covers a picture set again on an image
 * that was resized in between.
 */
#include "toolkit/testing/test_game.h"
#include "toolkit/toolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using tk::testing::TestGame;

namespace {

// One control of each kind that a setter can change.
class Panel : public tk::Window {
public:
    static constexpr std::string_view kName = "Panel";
    explicit Panel(tk::Game& g) : Window(g, "Panel", {.caption = "Panel", .client = {0, 0, 6000, 4000}})
    {
        // The selection row needs a second entry to choose, and clearing this list must remove
        // something. Blank gets no entries, so clearing it changes nothing.
        List.addItem("one");
        List.addItem("two");
    }
    tk::Label Text{*this, "Text", {0, 0, 1500, 300}, {.caption = "Money: 50"}};
    tk::Image Screen{*this, "Screen", {0, 600, 465, 465}};
    // Starts with no size, so a width of -30, held at zero, is the width it already has.
    tk::Image Empty{*this, "Empty", {0, 1200, 0, 0}};
    tk::Shape Lamp{*this, "Lamp", {2000, 0, 300, 300}, {.fillColor = qb::colors::white}};
    tk::Line Rule{*this, "Rule", {0, 2000, 3000, 2000}};
    tk::CommandButton Go{*this, "Go", {3000, 0, 1200, 450}, {.caption = "&Go"}};
    tk::OptionButton First{*this, "First", {3000, 600, 1200, 300}, {.caption = "A", .value = true}};
    tk::OptionButton Second{*this, "Second", {3000, 900, 1200, 300}, {.caption = "B"}};
    tk::ListBox List{*this, "List", {0, 2400, 1800, 900}};
    tk::ListBox Blank{*this, "Blank", {2000, 2400, 1800, 900}};
    // Starts at its maximum: setting 99 is clamped to 10, the value it has, and changes nothing.
    tk::ScrollBar Bar{*this, "Bar", {0, 3400, 2400, 255}, {.min = 1, .max = 10, .value = 10}};
    tk::Menu Events{*this, "Events", {.caption = "&Events"}};
};

// The same call relies on the panel's starting values, so a new default or layout value there has
// to be matched here.
struct Setter {
    std::string what;
    std::function<void(Panel&)> same;    // sets the value the property has
    std::function<void(Panel&)> change;  // sets a new one
};

}  // namespace

// The check-up sets the same picture, caption and colour every second: only a
// new value may ask the view for a repaint, or an idle pet is never idle.
TEST(RepaintRequests, OnlyANewValueAsksForARepaint)
{
    TestGame t;
    tk::testing::writeBmp(t.assetDir() / "normal.bmp", 31, 31);
    // As large as the first picture, so loading it changes the picture but not the image's size.
    tk::testing::writeBmp(t.assetDir() / "eating1.bmp", 31, 31);
    Panel& p = t.game.window<Panel>();
    // Has to come before the table runs: the picture row loads this file again under another
    // spelling and expects no change. It also supplies a real picture for the icon.
    p.Screen.loadPicture("c:\\quibboimg\\normal.bmp");
    p.setIcon(p.Screen.picture());
    // At 15 twips to the pixel this is pixel (10, 20). The point (155, 305) used in the table
    // falls in the same one, as 155 / 15 and 305 / 15 round down to 10 and 20.
    p.pset(150, 300, qb::colors::red);

    // The rows share one panel and keep their changes, so their order counts. The window turns red
    // before the last row draws its red point again, and a point in the back colour is erased on a
    // window without a picture. The row in between gives the window a picture, which keeps the
    // point and so the revision.
    const Setter setters[] = {
        {"label caption", [](Panel& p) { p.Text.setCaption("Money: 50"); }, [](Panel& p) { p.Text.setCaption("Money: 49"); }},
        {"label colours", [](Panel& p) { p.Text.setForeColor(tk::kDefaultForeColor); p.Text.setBackColor(tk::kDefaultBackColor); },
         [](Panel& p) { p.Text.setForeColor(qb::colors::red); }},
        {"visible", [](Panel& p) { p.Text.setVisible(true); }, [](Panel& p) { p.Text.setVisible(false); }},
        {"enabled", [](Panel& p) { p.Go.setEnabled(true); }, [](Panel& p) { p.Go.setEnabled(false); }},
        {"place", [](Panel& p) { p.Text.move({0, 0, 1500, 300}); }, [](Panel& p) { p.Text.setTop(15); }},
        {"size below zero on an empty box", [](Panel& p) { p.Empty.setWidth(-30); p.Empty.setHeight(0); },
         [](Panel& p) { p.Empty.setWidth(30); }},
        {"picture by another spelling of its name", [](Panel& p) { p.Screen.loadPicture("C:\\QuibboImg\\Normal.BMP"); },
         [](Panel& p) { p.Screen.loadPicture("c:\\quibboimg\\eating1.bmp"); }},
        {"shape colours", [](Panel& p) { p.Lamp.setFillColor(qb::colors::white); p.Lamp.setBackColor(tk::kDefaultBackColor); },
         [](Panel& p) { p.Lamp.setFillColor(qb::colors::red); }},
        {"line end", [](Panel& p) { p.Rule.setX2(3000); }, [](Panel& p) { p.Rule.setX2(2985); }},
        {"button caption", [](Panel& p) { p.Go.setCaption("&Go"); }, [](Panel& p) { p.Go.setCaption("&Stop"); }},
        {"chosen option", [](Panel& p) { p.First.setValue(true); p.Second.setValue(false); },
         [](Panel& p) { p.Second.setValue(true); }},
        {"list selection", [](Panel& p) { p.List.setListIndex(-1); p.List.setListIndex(5); }, [](Panel& p) { p.List.setListIndex(1); }},
        {"clearing an empty list", [](Panel& p) { p.Blank.clear(); }, [](Panel& p) { p.List.clear(); }},
        {"scroll value clamped to the one it has", [](Panel& p) { p.Bar.setValue(99); p.Bar.setMin(1); p.Bar.setMax(10); },
         [](Panel& p) { p.Bar.setMax(20); }},
        {"menu enabled", [](Panel& p) { p.Events.setEnabled(true); }, [](Panel& p) { p.Events.setEnabled(false); }},
        {"window caption and colour", [](Panel& p) { p.setCaption("Panel"); p.setBackColor(tk::kDefaultBackColor); },
         [](Panel& p) { p.setBackColor(qb::colors::red); }},
        {"window icon and picture", [](Panel& p) { p.setIcon(p.icon()); p.setPicture(nullptr); },
         [](Panel& p) { p.setPicture(p.Screen.picture()); }},
        {"window size", [](Panel& p) { p.setWidth(p.width()); p.setHeight(p.height()); }, [](Panel& p) { p.setWidth(7000); }},
        {"a point of the same colour within the same pixel", [](Panel& p) { p.pset(155, 305, qb::colors::red); },
         [](Panel& p) { p.pset(155, 305, qb::colors::blue); }},
    };
    for (const Setter& s : setters) {
        // Taken anew for each row, because the row before has moved it. The controls' changes show
        // up in this one number of their window.
        const std::uint64_t before = p.revision();
        s.same(p);
        EXPECT_EQ(p.revision(), before) << s.what;
        s.change(p);
        // Asks for a different number and not for one step more, since a single call can change
        // several things, as choosing the second option also clears the first.
        EXPECT_NE(p.revision(), before) << s.what << " (changed)";
    }
}

// A picture set again keeps the size a picture gives, even after code resized the image.
TEST(RepaintRequests, ThePicturesSizeStillHoldsWhenTheSamePictureIsSetAgain)
{
    TestGame t;
    tk::testing::writeBmp(t.assetDir() / "normal.bmp", 31, 31);
    Panel& p = t.game.window<Panel>();
    p.Screen.loadPicture("c:\\quibboimg\\normal.bmp");
    // Moves the width away from the picture's, so the next load has something to restore even
    // though the picture stays the same.
    p.Screen.setWidth(900);
    p.Screen.loadPicture("c:\\quibboimg\\normal.bmp");
    // 31 pixels at 15 twips each make 465. A load that returned early on an unchanged picture
    // would leave 900.
    EXPECT_EQ(p.Screen.width(), 465);
}
