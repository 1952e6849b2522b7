#pragma once
// The dance editor: ten action buttons and four delay buttons each add one entry
// (a row of List1 and its code in DanceCodes) at the end of the dance; the list
// can be thinned, cleared, saved, loaded and played in the player (Form13).
// The editor itself plays nothing: a pose button shows its pose in the preview,
// a sound button plays its sound once.

#include "assets/layout_pictures.h"
#include "shindig/action_codes.h"
#include "shindig/editor_tables.h"
#include "toolkit/toolkit.h"

#include <memory>
#include <vector>

namespace shindig {

class Form12 : public tk::Window {
public:
    static constexpr std::string_view kName = "Form12";

    explicit Form12(tk::Game& game);

    // ----- layout, from the back to the front
    tk::ControlArray<tk::Shape> Shape1{*this, "Shape1"};
    tk::ControlArray<tk::Label> Label1{*this, "Label1"};
    tk::ControlArray<tk::CommandButton> Command1{*this, "Command1"};
    tk::ControlArray<tk::CommandButton> Command3{*this, "Command3"};
    tk::ControlArray<tk::Label> Label2{*this, "Label2"};
    tk::ControlArray<tk::CommandButton> Command2{*this, "Command2"};

    tk::Shape Shape1_0{Shape1, 0, {0, 240, 6015, 1695}, kPanel};
    tk::Label Label1_0{Label1, 0, {2160, 240, 1215, 375}, heading("Actions")};
    std::vector<std::unique_ptr<tk::CommandButton>> actionElements = actionButtons();
    tk::Line Line2{*this, "Line2", {0, 1440, 6000, 1440}};
    tk::Image Image1{*this, "Image1", {2280, 2160, 1215, 1095},
                     {.picture = layoutPicture(assets::layout::outlinePet.name), .stretch = true}};
    tk::Line Line1{*this, "Line1", {5880, 3180, 0, 3180}};
    tk::Shape Shape1_1{Shape1, 1, {0, 3360, 6015, 855}, kPanel};
    tk::Label Label1_1{Label1, 1, {2400, 3360, 1215, 375}, heading("Delays")};
    std::vector<std::unique_ptr<tk::CommandButton>> delayElements = delayButtons();
    tk::ListBox List1{*this, "List1", {120, 4440, 5775, 840}};
    tk::Label Label2_0{Label2, 0, {240, 5280, 1695, 255}, counter("Total Items:", tk::Align::Right)};
    tk::Label Label2_1{Label2, 1, {2040, 5280, 1215, 255}, counter("0", tk::Align::Left)};
    tk::Label Label2_2{Label2, 2, {2880, 5280, 1695, 255}, counter("Items Left:", tk::Align::Right)};
    tk::Label Label2_3{Label2, 3, {4680, 5280, 1215, 255}, counter("50", tk::Align::Left)};
    std::vector<std::unique_ptr<tk::CommandButton>> listElements = listButtons();
    tk::FileDialog CommonDialog1{*this, "CommonDialog1",
                                 {.title = "Save Quibbo ShinDig",
                                  .fileName = "ShinDig1.qbx",
                                  .filter = "ShinDigs (*.qbx)|*.qbx|",
                                  .initDir = "c:\\quibboimg\\"}};

    // Brings the counters and the selection up to date with List1.
    void UpdateItemCounts();

protected:
    void Load() override;

private:
    static constexpr qb::Color kPanelColor = 0x00C0FFFF;
    static constexpr qb::Color kPanelBorder = 0x00404040;
    static constexpr int kFewLeft = 10;  // "Items Left:" turns red at this many
    static inline const tk::ShapeProps kPanel{
        .backStyle = tk::BackStyle::Opaque, .backColor = kPanelColor, .borderColor = kPanelBorder};

    static tk::WindowProps layout();
    static tk::LabelProps heading(const char* caption)
    {
        return {.caption = caption, .backStyle = tk::BackStyle::Transparent, .font = {.points = 18}};
    }
    static tk::LabelProps counter(const char* caption, tk::Align alignment)
    {
        return {.caption = caption, .alignment = alignment, .backStyle = tk::BackStyle::Transparent, .font = {.points = 12}};
    }
    std::vector<std::unique_ptr<tk::CommandButton>> actionButtons();
    std::vector<std::unique_ptr<tk::CommandButton>> delayButtons();
    std::vector<std::unique_ptr<tk::CommandButton>> listButtons();

    bool full() const { return List1.listCount() >= kMaxEntries; }
    void addAction(int index);
    void addDelay(int index);
    void addEntry(const char* row, qb::Value code);
    void listCommand(int index);
    void deleteItem();
    void clearList();
    void save();
    void load();

    DanceCodes& codes_;
};

}  // namespace shindig
