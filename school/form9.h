/*
 * Lays out a classroom with four hidden speech bubbles and holds the timers that drive the talk.
 * The order of declaration matters twice: it is the stacking order, front first, because the
 * constructor passes FrontToBack, and it is the build order, so a control array must stand before
 * the lines that join it. The constructor binds the handlers once these members exist, and the
 * pet's answer is kept in Form9Vars rather than here.
 */
#pragma once
// The class: a chain of thirteen one-shot timers plays a conversation in speech
// bubbles over the pupils' heads, asks the player one Yes/No question for the
// pet, and ends by opening the after-school scene (Form10).

#include "assets/layout_pictures.h"
#include "school/form9_vars.h"
#include "toolkit/toolkit.h"

namespace school {

class Form9 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form9";

    explicit Form9(tk::Game& game);

    // ----- layout, from the front to the back
    // The speech bubbles, hidden until the chain shows them (school/bubbles.h).
    tk::Label QuibboWord{*this, "QuibboWord", {135, 630, 600, 915}, words()};
    tk::Shape QuibboTalk{*this, "QuibboTalk", {0, 405, 915, 1230}, kOval};
    tk::ControlArray<tk::Line> QuibboLine{*this, "QuibboLine"};
    tk::Line QuibboLine0{QuibboLine, 0, {810, 1440, 360, 1845}, kTail};
    tk::Line QuibboLine1{QuibboLine, 1, {315, 1845, 135, 1485}, kTail};

    tk::Label ChubsWord{*this, "ChubsWord", {1215, 585, 780, 915}, words(qb::colors::cyan)};
    tk::Shape ChubsTalk{*this, "ChubsTalk", {1080, 450, 1050, 1140}, kOval};
    tk::ControlArray<tk::Line> ChubsLine{*this, "ChubsLine"};
    // Both lines end at 1530, 2025, inside the picture of Image3, so they form a tail pointing at
    // the speaker.
    tk::Line ChubsLine0{ChubsLine, 0, {1800, 1530, 1530, 2025}, kTail};
    tk::Line ChubsLine1{ChubsLine, 1, {1395, 1485, 1530, 2025}, kTail};

    // Written out instead of using words(), because this text has an opaque white back. It still
    // starts hidden like the others.
    tk::Label HopscotchWord{*this, "HopscotchWord", {2520, 720, 915, 600},
                            {.backStyle = tk::BackStyle::Opaque,
                             .backColor = qb::colors::white,
                             .foreColor = kDarkGrey,
                             .visible = false}};
    tk::Shape HopscotchTalk{*this, "HopscotchTalk", {2340, 585, 1275, 915}, kOval};
    tk::ControlArray<tk::Line> HopscotchLine{*this, "HopscotchLine"};
    tk::Line HopscotchLine0{HopscotchLine, 0, {2565, 1350, 2430, 1980}, kTail};
    tk::Line HopscotchLine1{HopscotchLine, 1, {3060, 1485, 2430, 1980}, kTail};

    tk::Label SpunkyWord{*this, "SpunkyWord", {3960, 720, 735, 780}, words(qb::colors::blue)};
    tk::Shape SpunkyTalk{*this, "SpunkyTalk", {3870, 540, 870, 1050}, kOval};
    tk::ControlArray<tk::Line> SpunkyLine{*this, "SpunkyLine"};
    tk::Line SpunkyLine0{SpunkyLine, 0, {3960, 1305, 3555, 2160}, kTail};
    tk::Line SpunkyLine1{SpunkyLine, 1, {4410, 1575, 3510, 2205}, kTail};

    // The teacher's bubble, the classroom window, the floor and the class.
    tk::Label Label1{*this, "Label1", {4725, 1260, 1590, 510},
                     {.caption = "Blah, Blah....",
                      .backStyle = tk::BackStyle::Transparent,
                      .font = {.name = "MS Sans Serif", .points = 9.75, .bold = true}}};
    // Does not take kOval, which would hide it: the teacher's bubble belongs to the standing
    // scene, not to the chain.
    tk::Shape Shape4{*this, "Shape4", {4680, 1080, 1410, 690}, {.shape = tk::ShapeKind::Oval}};
    tk::Line Line4{*this, "Line4", {5715, 2340, 5130, 1710}};
    tk::Line Line3{*this, "Line3", {5625, 1755, 5805, 2295}};
    // Must stay ahead of Shape2: the solid cyan fill would cover the yellow disc if the pane were
    // in front.
    tk::Shape Shape3{*this, "Shape3", {2250, 225, 330, 285},
                     {.shape = tk::ShapeKind::Circle, .backStyle = tk::BackStyle::Opaque, .backColor = qb::colors::yellow}};
    tk::Line Line2{*this, "Line2", {2250, 675, 3285, 675}, {.width = 2}};
    tk::Line Line1{*this, "Line1", {2745, 180, 2745, 1170}, {.width = 2}};
    tk::Shape Shape2{*this, "Shape2", {2250, 180, 1050, 1005},
                     {.fillStyle = tk::FillStyle::Solid, .fillColor = qb::colors::cyan}};
    // Runs past the bottom of the window: 2565 + 1545 = 4110 against a client height of 2775, so
    // just the top 210 shows as floor. The pictures end at 1785 + 750 = 2535, a little above it.
    tk::Shape Shape1{*this, "Shape1", {105, 2565, 6525, 1545},
                     {.backStyle = tk::BackStyle::Opaque, .backColor = kTeal}};
    // From left to right the pictures are Image1, Image3, Image5, Image4 and Image2, so the
    // numbers do not give the seats.
    tk::Image Image4{*this, "Image4", {3255, 1785, 975, 750}, pupil(assets::layout::classSpunky)};
    tk::Image Image5{*this, "Image5", {2070, 1785, 975, 750}, pupil(assets::layout::classHopscotch)};
    tk::Image Image3{*this, "Image3", {1155, 1785, 975, 750}, pupil(assets::layout::classChubs)};
    tk::Image Image2{*this, "Image2", {5670, 1785, 975, 750}, pupil(assets::layout::classTeacher)};  // the teacher
    tk::Image Image1{*this, "Image1", {105, 1785, 975, 750}, pupil(assets::layout::classPet)};

    // The chain: each timer ticks once and hands on to the next.
    tk::Timer Timer1{*this, "Timer1", {.interval = 3000, .enabled = true}};
    // An interval is the wait before the timer's own step, counted from when it is enabled:
    // changing this one delays hopscotchAnswers, not the whisper before it. Played one after
    // another, the thirteen intervals add up to 30.5 seconds.
    tk::Timer Timer2{*this, "Timer2", {.interval = 2000, .enabled = false}};
    tk::Timer Timer3{*this, "Timer3", {.interval = 3000, .enabled = false}};
    tk::Timer Timer4{*this, "Timer4", {.interval = 2000, .enabled = false}};
    tk::Timer Timer5{*this, "Timer5", {.interval = 2000, .enabled = false}};
    tk::Timer Timer6{*this, "Timer6", {.interval = 2500, .enabled = false}};
    tk::Timer Timer7{*this, "Timer7", {.interval = 3000, .enabled = false}};
    tk::Timer Timer8{*this, "Timer8", {.interval = 2000, .enabled = false}};
    tk::Timer Timer9{*this, "Timer9", {.interval = 3000, .enabled = false}};
    tk::Timer Timer10{*this, "Timer10", {.interval = 2000, .enabled = false}};
    tk::Timer Timer11{*this, "Timer11", {.interval = 2000, .enabled = false}};
    tk::Timer Timer12{*this, "Timer12", {.interval = 2000, .enabled = false}};
    tk::Timer Timer13{*this, "Timer13", {.interval = 2000, .enabled = false}};

    Form9Vars& vars() const { return vars_; }

private:
    static constexpr qb::Color kDarkGrey = 0x00404040;
    // Colours are written blue, green, red: here blue and green are 0x80 and red is 0.
    static constexpr qb::Color kTeal = 0x00808000;
    // A bubble has no single switch: its text, its oval and both tail lines each carry their own
    // visible flag.
    static constexpr tk::ShapeProps kOval{.shape = tk::ShapeKind::Oval, .visible = false};
    static constexpr tk::LineProps kTail{.visible = false};

    static tk::LabelProps words(qb::Color color = tk::kDefaultForeColor)
    {
        return {.backStyle = tk::BackStyle::Transparent, .foreColor = color, .visible = false};
    }
    // Called from member initialisers, so it must not read members declared further down, such as
    // vars_, which is not bound yet.
    tk::ImageProps pupil(const assets::LayoutPicture& picture) const
    {
        return {.picture = layoutPicture(picture.name)};
    }

    // The chain's steps, in the order they come.
    void spunkyWhispers();
    void hopscotchAnswers();
    void spunkyCallsSomeoneAWuss();
    void spunkyPraisesHimself();
    void spunkyOffers();
    void spunkyNamesIt();
    void hopscotchHesitates();
    void spunkyPresses();
    void spunkyPointsToTheCoolKids();
    void hopscotchNamesQuibbo();
    void askQuibbo();
    void spunkyReplies();
    void classEnds();

    // Takes references because the window's own timers must change, not copies.
    static void handOn(tk::Timer& done, tk::Timer& next);

    Form9Vars& vars_;
};

}  // namespace school
