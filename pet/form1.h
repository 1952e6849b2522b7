#pragma once
// The pet's device, the main window. It holds the pet's state (Form1Vars) and the
// ten timers of his life; its Events menu cares for him and opens the other
// windows of the game.

#include "assets/layout_pictures.h"
#include "pet/form1_vars.h"
#include "toolkit/toolkit.h"

namespace pet {

class Form1 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form1";

    // The window's own settings; it also has a menu bar, its Events menu.
    static tk::WindowProps layout();
    static constexpr bool kHasMenuBar = true;

    explicit Form1(tk::Game& game);

    // ----- layout, from the back to the front
    // Labels naming the timers; nothing shows or reads them.
    tk::Label Label4{*this, "Label4", {-120, 240, 1575, 375}, timerLabel("Timer 1(Start Blink)")};
    tk::Label Label5{*this, "Label5", {-120, 720, 1575, 375}, timerLabel("Timer 2(Blink Action)")};
    tk::Label Label10{*this, "Label10", {-120, 1200, 1575, 375}, timerLabel("Timer 3(Exercise)")};
    tk::Label Label9{*this, "Label9", {-120, 1680, 1575, 375}, timerLabel("Timer 4(Eat)")};
    tk::Label Label8{*this, "Label8", {-120, 2160, 1575, 375}, timerLabel("Timer 5(Sleep)")};
    tk::Label Label7{*this, "Label7", {-120, 2640, 1575, 375}, timerLabel("Timer 6(Age)")};
    tk::Label Label6{*this, "Label6", {-120, 3120, 1575, 375}, timerLabel("Timer 7(Checkup)")};
    tk::Label Label11{*this, "Label11", {-120, 3600, 1575, 375}, timerLabel("Timer 8(Birth Seq.)")};
    tk::Label Label2{*this, "Label2", {4440, 240, 1575, 375}, timerLabel("Timer 9(Death Seq.)")};
    tk::Label Label12{*this, "Label12", {4440, 720, 1575, 375}, timerLabel("Timer 10(Crap Seq.)")};

    tk::Image Image1{*this, "Image1", {2040, 1080, 2460, 1890}, {.picture = layoutPicture(assets::layout::casing.name)}};
    tk::Image Image2{*this, "Image2", {3015, 1875, 465, 465},
                     {.picture = layoutPicture(assets::layout::pet.name), .stretch = true}};
    tk::Shape Shape1{*this, "Shape1", {3105, 180, 315, 315},
                     {.shape = tk::ShapeKind::Circle, .fillStyle = tk::FillStyle::Solid, .fillColor = qb::colors::white}};
    tk::Label Label1{*this, "Label1", {2070, 3135, 855, 450}, text("Age:")};
    tk::Label Age{*this, "Age", {2790, 3150, 585, 450}, text("0")};
    tk::Label Label3{*this, "Label3", {3300, 3150, 1050, 450}, text("Years")};
    tk::Label DataLbl{*this, "DataLbl", {45, 3600, 6660, 450},
                      {.caption = "",
                       .alignment = tk::Align::Center,
                       .backStyle = tk::BackStyle::Transparent,
                       .foreColor = qb::colors::yellow,
                       .font = kTimes}};
    tk::Shape Shape2{*this, "Shape2", {2640, 2370, 1290, 285},
                     {.fillStyle = tk::FillStyle::Solid, .fillColor = qb::colors::white}};
    tk::ControlArray<tk::Image> Crapy{*this, "Crapy"};
    tk::Image Crapy0{Crapy, 0, {2655, 2430, 300, 210}, dropping()};
    tk::Image Crapy1{Crapy, 1, {3105, 2445, 300, 210}, dropping()};
    tk::Image Crapy2{Crapy, 2, {3465, 2415, 435, 255}, dropping()};

    // A media player linked to a tune that nothing plays, outside the visible area.
    tk::MediaObject OLE1{*this, "OLE1", {7320, 4440, 1455, 1215}, {.link = "D:\\MIDI\\Zendo\\intro.mid"}};

    tk::Timer Timer1{*this, "Timer1", {.interval = 2000, .enabled = false}};  // start of the warning blink
    tk::Timer Timer2{*this, "Timer2", {.interval = 500, .enabled = false}};   // warning blink
    tk::Timer Timer3{*this, "Timer3", {.interval = 100, .enabled = false}};   // exercise
    tk::Timer Timer4{*this, "Timer4", {.interval = 700, .enabled = false}};   // eating
    tk::Timer Timer5{*this, "Timer5", {.interval = 500, .enabled = false}};   // sleep
    tk::Timer Timer6{*this, "Timer6", {.interval = 60000, .enabled = true}};  // ageing
    tk::Timer Timer7{*this, "Timer7", {.interval = 1000, .enabled = true}};   // check-up
    tk::Timer Timer8{*this, "Timer8", {.interval = 500, .enabled = true}};    // birth
    tk::Timer Timer9{*this, "Timer9", {.interval = 500, .enabled = false}};   // death sequence
    tk::Timer Timer10{*this, "Timer10", {.interval = 500, .enabled = false}}; // dropping sequence

    tk::Menu menu1{*this, "menu1", {.caption = "&Events", .enabled = false}};
    tk::Menu menu6{menu1, "menu6", {.caption = "S&tats"}};
    tk::Menu menusave{menu1, "menusave", {.caption = "S&ave"}};
    tk::Menu menuload{menu1, "menuload", {.caption = "&Load"}};
    tk::Menu menu90{menu1, "menu90", {.caption = "-"}};
    tk::Menu menu2{menu1, "menu2", {.caption = "&Feed"}};
    tk::Menu menu3{menu1, "menu3", {.caption = "&Exercise"}};
    tk::Menu menu5{menu1, "menu5", {.caption = "&Sleep"}};
    tk::Menu menu4{menu1, "menu4", {.caption = "&Kill"}};
    tk::Menu gotoschool{menu1, "gotoschool", {.caption = "&Goto School"}};
    tk::Menu menu666{menu1, "menu666", {.caption = "&Shin Dig"}};
    tk::Menu sperator1{menu1, "sperator1", {.caption = "-"}};
    tk::Menu menucomp{menu1, "menucomp", {.caption = "&Competitions"}};
    tk::Menu menurace{menucomp, "menurace", {.caption = "&Race"}};
    tk::Menu menuspace{menucomp, "menuspace", {.caption = "&Space War"}};

    Form1Vars& pet() const { return pet_; }

protected:
    void Load() override;
    void Click() override;

private:
    static inline const tk::Font kTimes{.name = "Times New Roman", .points = 15.75};

    static tk::LabelProps timerLabel(const char* caption)
    {
        return {.caption = caption,
                .alignment = tk::Align::Right,
                .backStyle = tk::BackStyle::Transparent,
                .foreColor = qb::colors::white,
                .visible = false};
    }
    static tk::LabelProps text(const char* caption)
    {
        return {.caption = caption, .backStyle = tk::BackStyle::Transparent, .font = kTimes};
    }
    tk::ImageProps dropping() const
    {
        return {.picture = layoutPicture(assets::layout::dropping.name), .stretch = true, .visible = false};
    }

    // Opens another window of the game by its name; a window that is not part of
    // the game yet opens nothing.
    bool open(std::string_view windowName);
    void gotoSchool();

    void birthTick();
    void ageTick();
    void checkUp();
    void blink();
    void die(const char* reason);
    void deathTick();

    void feed();
    void exercise();
    void sleep();
    void eatTick();
    void exerciseTick();
    void sleepTick();
    void droppingTick();
    void clean(int index);

    void save();
    void load();

    Form1Vars& pet_;
};

}  // namespace pet
