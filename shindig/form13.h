#pragma once
// The dance player: at each tick it plays the next cell of DanceCodes (a pose,
// a sound or a delay) and starts again from the first at the empty cell after
// the last entry. "Action List >>" lengthens the window to show the copy of
// the editor's rows it took when it was built; Back returns to the editor.

#include "assets/layout_pictures.h"
#include "shindig/action_codes.h"
#include "shindig/form13_vars.h"
#include "toolkit/toolkit.h"

namespace shindig {

class Form13 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form13";

    explicit Form13(tk::Game& game);

    // The outer heights of the two states: collapsed the list lies below the
    // client area, expanded it shows whole.
    static constexpr tk::Twips kCollapsedHeight = 2940;
    static constexpr tk::Twips kExpandedHeight = 4470;

    tk::Timer Timer1{*this, "Timer1", {.interval = kPoseMs, .enabled = true}};
    tk::Image Image1{*this, "Image1", {840, 600, 1215, 1095},
                     {.picture = layoutPicture(assets::layout::outlinePet.name), .stretch = true}};
    tk::CommandButton Command2{*this, "Command2", {0, 2280, 1215, 255}, {.caption = "Back"}};
    tk::CommandButton Command1{*this, "Command1", {1920, 2280, 1215, 255}, {.caption = kShowList}};
    tk::ListBox List1{*this, "List1", {0, 2640, 3135, 1230}};

protected:
    void Load() override;

private:
    static constexpr int kPoseMs = 100;  // the time a pose stands
    static constexpr const char* kShowList = "Action List >>";
    static constexpr const char* kHideList = "Action List <<";

    static tk::WindowProps layout();

    void playNext();
    void toggleList();
    void back();

    DanceCodes& codes_;
    Form13Vars& vars_;
};

}  // namespace shindig
