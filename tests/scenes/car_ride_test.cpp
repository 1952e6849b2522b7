#include "scenes/form11.h"
#include "scenes/form14.h"
#include "scenes_game.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using scenes::Form11;
using scenestest::ScenesGame;

namespace {

constexpr int kSpeedTickMs = 100;
constexpr int kStationDisplayMs = 2000;
const std::string kLayoutQuote = "\"Everyone in, except Quibbo can't ride in da chunk.\"";
const std::string kBrakeQuote = "\"Uh oh guys, the brake doesn't work.\"";
const std::string kQuote1 = "This song sucks, Aqua Rocks!";
const std::string kQuote2 = "\"This station doesn't have enough base.\"";
const std::string kQuote3 = "\"Oh, well, this is how Quibbo likes his music... \"";

tk::CommandButton& station(Form11& f, char button)
{
    return button == '1' ? f.Command1 : button == '2' ? f.Command2 : f.Command3;
}

}  // namespace

// The display shows the speed before the limit holds it, so it stops one step
// past the limit; a station raises the limit and lets the brake quote come at 50.
TEST(CarRide, SpeedCountsUpToTheRadiosLimit)
{
    struct Run {
        const char* what;
        bool stationInEarlierRide;
        std::map<int, char> pressBeforeTick;  // tick number -> station button
        int ticks;
        std::map<int, std::string> displayAt;  // tick number -> display after it
        int brakeQuoteAt;                      // first tick showing the brake quote; 0: never
        std::string endQuote;
        int endSpeed;
    };
    const Run runs[] = {
        {"radio off", false, {}, 120, {{1, "2"}, {44, "45"}, {45, "46"}, {120, "46"}}, 0, kLayoutQuote, 450},
        {"station before 50", false, {{10, '2'}}, 120,
         {{44, "45"}, {45, "46"}, {49, "50"}, {84, "85"}, {85, "86"}, {120, "86"}}, 49, kBrakeQuote, 850},
        {"station after 50", false, {{10, '1'}, {60, '3'}}, 120, {{85, "86"}}, 49, kQuote3, 850},
        {"station at 46", false, {{61, '1'}}, 130, {{60, "46"}, {61, "46"}, {62, "47"}, {100, "85"}, {130, "86"}},
         65, kBrakeQuote, 850},
        {"station in an earlier ride", true, {}, 120, {{44, "45"}, {49, "50"}, {85, "86"}, {120, "86"}}, 49,
         kBrakeQuote, 850},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        ScenesGame t;
        t.game.show<scenes::Form14>();  // keeps the program running while the ride closes
        if (r.stationInEarlierRide) {
            t.game.show<Form11>();
            t.game.window<Form11>().Command3.click();
            t.game.window<Form11>().close();
        }
        t.game.show<Form11>();
        Form11& f = t.game.window<Form11>();
        EXPECT_EQ(f.Label1.caption(), "OFF");
        EXPECT_EQ(f.Label2.caption(), kLayoutQuote);

        std::vector<int> shown{1};  // the display as a number, from the layout's speed of 10
        int brakeQuoteAt = 0;
        for (int tick = 1; tick <= r.ticks; ++tick) {
            if (const auto press = r.pressBeforeTick.find(tick); press != r.pressBeforeTick.end())
                station(f, press->second).click();
            t.advance(kSpeedTickMs);
            if (const auto want = r.displayAt.find(tick); want != r.displayAt.end()) {
                EXPECT_EQ(f.Label5.caption(), want->second) << "tick " << tick;
            }
            if (!brakeQuoteAt && f.Label2.caption() == kBrakeQuote) brakeQuoteAt = tick;
            // It never skips a figure and never goes back.
            const int now = std::stoi(f.Label5.caption());
            EXPECT_TRUE(now == shown.back() || now == shown.back() + 1) << "tick " << tick << ": " << now;
            shown.push_back(now);
        }
        EXPECT_EQ(brakeQuoteAt, r.brakeQuoteAt);
        EXPECT_EQ(f.Label2.caption(), r.endQuote);
        EXPECT_EQ(t.game.vars<scenes::Form11Vars>().Bookin, r.endSpeed);
    }
}

// Each station writes its own display and quote; only stations 1 and 2 change
// the display two seconds later, and a second press does not put that off.
TEST(CarRide, StationsSetTheDisplayAndTheQuote)
{
    struct Case {
        std::vector<std::pair<int, char>> presses;  // ms -> button
        std::string display, quote, displayLater;
    };
    const Case cases[] = {
        {{{0, '1'}}, "100.3", kQuote1, "99.1"},
        {{{0, '2'}}, "103.3", kQuote2, "93.1"},
        {{{0, '3'}}, "Cunchy", kQuote3, "Cunchy"},
        {{{0, '1'}, {1000, '3'}}, "Cunchy", kQuote3, "Cunchy"},
        {{{0, '1'}, {1500, '1'}}, "100.3", kQuote1, "99.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display + " after " + std::to_string(c.presses.size()) + " press(es)");
        ScenesGame t;
        t.game.show<Form11>();
        Form11& f = t.game.window<Form11>();
        int now = 0;
        for (const auto& [at, button] : c.presses) {
            t.advance(at - now);
            now = at;
            station(f, button).click();
        }
        EXPECT_EQ(t.game.vars<scenes::Form11Vars>().Att, 1);
        t.advance(kStationDisplayMs - 1 - now);
        EXPECT_EQ(f.Label1.caption(), c.display);
        EXPECT_EQ(f.Label2.caption(), c.quote);
        t.advance(1);
        EXPECT_EQ(f.Label1.caption(), c.displayLater);
        f.Label1.setCaption("");
        t.advance(kStationDisplayMs);
        EXPECT_EQ(f.Label1.caption(), c.displayLater == c.display ? "" : c.displayLater);  // written again
    }
}

// The lamps from the bottom one up to the lever light; the rest go out.
TEST(CarRide, LeverLightsTheLampsFromTheBottom)
{
    ScenesGame t;
    t.game.show<Form11>();
    Form11& f = t.game.window<Form11>();
    const qb::Color off = Form11::kLampOff, on = Form11::kLampOn;
    using Lamps = std::vector<qb::Color>;
    const auto lamps = [&] { return Lamps{f.Shape3[0].fillColor(), f.Shape3[1].fillColor(), f.Shape3[2].fillColor()}; };
    EXPECT_EQ(lamps(), (Lamps{off, off, on}));
    f.VScroll1.scrollByPlayer(0);
    EXPECT_EQ(lamps(), (Lamps{on, on, on}));
    f.VScroll1.scrollByPlayer(1);
    EXPECT_EQ(lamps(), (Lamps{off, on, on}));
    f.VScroll1.scrollByPlayer(2);
    EXPECT_EQ(lamps(), (Lamps{off, off, on}));
}

// The stripe leaves only once all of it is past the left edge, and comes in
// again at the window's outer width as the player has left it.
TEST(CarRide, StripeReentersAtTheCurrentOuterWidth)
{
    ScenesGame t;
    t.game.show<Form11>();
    Form11& f = t.game.window<Form11>();
    EXPECT_EQ(f.width(), 5220);
    f.Shape2_1.setLeft(-1365 + 10);
    t.advance(55);  // the speed is still 10: the stripe's right end just meets the edge
    EXPECT_EQ(f.Shape2_1.left(), -1365);
    t.advance(55);
    EXPECT_EQ(f.Shape2_1.left(), 5220);

    f.resizeByPlayer(3000, 2000);
    f.Shape2_1.setLeft(-1365);
    t.advance(55);
    EXPECT_EQ(f.Shape2_1.left(), 3000 + 2 * 60);
}
