/*
 * Builds the dance editor's buttons from the tables and routes their clicks. The three button
 * makers run as member initialisers, before the constructor binds one handler to each control
 * array. The handler receives the index a button was made with, which is also its place in the
 * table, so that one number picks both the caption and the action.
 */
#include "shindig/form12.h"

#include "shindig/form13.h"

namespace shindig {

// Static, because its result goes to the base class before any Form12 member exists.
tk::WindowProps Form12::layout()
{
    return {.caption = "Quibbo ShinDig Animator",
            .client = {1650, 1515, 6015, 6060},
            .border = tk::Border::Sizable,
            .minButton = false,
            .maxButton = false,
            .backColor = qb::colors::white};
}

Form12::Form12(tk::Game& game) : Window(game, std::string(kName), layout()), codes_(game.vars<DanceCodes>())
{
    Command1.onClick = [this](int i) { addAction(i); };
    Command3.onClick = [this](int i) { addDelay(i); };
    Command2.onClick = [this](int i) { listCommand(i); };
}

std::vector<std::unique_ptr<tk::CommandButton>> Form12::actionButtons()
{
    // Holding each button by pointer keeps its address fixed when the vector grows.
    std::vector<std::unique_ptr<tk::CommandButton>> made;
    for (int i = 0; const ActionButton& a : kActions)
        made.push_back(std::make_unique<tk::CommandButton>(Command1, i++, a.rect, tk::ButtonProps{.caption = a.caption}));
    return made;
}

std::vector<std::unique_ptr<tk::CommandButton>> Form12::delayButtons()
{
    std::vector<std::unique_ptr<tk::CommandButton>> made;
    for (int i = 0; const DelayButton& d : kDelays)
        made.push_back(std::make_unique<tk::CommandButton>(Command3, i++, tk::Rect{d.left, kDelayTop, kDelayWidth, kButtonHeight},
                                                           tk::ButtonProps{.caption = d.caption}));
    return made;
}

std::vector<std::unique_ptr<tk::CommandButton>> Form12::listButtons()
{
    // Table order must match ListCommand: "Clear List" is entry 4 and so sends kClear, although
    // its left of 1200 puts it second on screen.
    std::vector<std::unique_ptr<tk::CommandButton>> made;
    for (int i = 0; const ListButton& b : kListButtons)
        made.push_back(std::make_unique<tk::CommandButton>(
            Command2, i++, tk::Rect{b.left, kListButtonTop, kListButtonWidth, kButtonHeight}, tk::ButtonProps{.caption = b.caption}));
    return made;
}

// An editor built anew shows an empty list, so it starts an empty dance: the
// codes of an earlier editor would otherwise play behind rows no one sees, and
// a save would write them into the end pair.
void Form12::Load() { codes_.ActionCodes.fill(qb::Value{}); }

void Form12::listCommand(int index)
{
    switch (index) {
    case kDelete: deleteItem(); break;
    case kRun: game().show<Form13>(); break;
    case kSave: save(); break;
    case kLoad: load(); break;
    case kClear: clearList(); break;
    default: break;
    }
}

}  // namespace shindig
