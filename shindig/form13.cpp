/*
 * Wires the dance player's timer and buttons to their handlers, fills the row list once at load
 * and switches the window between its two heights. The codes and the current cell are references
 * into the game's shared variables, while the rows are copied, so later edits don't reach the
 * list.
 */
#include "shindig/form13.h"

#include "shindig/form12.h"

namespace shindig {

tk::WindowProps Form13::layout()
{
    return {.caption = "Quibbo ShinDig",
            .client = {3960, 2190, 3150, 2565},
            .border = tk::Border::FixedDialog,
            .minButton = false,
            .maxButton = false,
            .showInTaskbar = false,
            .backColor = qb::colors::white};
}

Form13::Form13(tk::Game& game)
    : Window(game, std::string(kName), layout()), codes_(game.vars<DanceCodes>()), vars_(game.vars<Form13Vars>())
{
    Timer1.onTimer = [this] { playNext(); };
    Command1.onClick = [this] { toggleList(); };
    Command2.onClick = [this] { back(); };
}

// The editor's rows and one empty row after them.
void Form13::Load()
{
    const tk::ListBox& rows = game().window<Form12>().List1;
    for (int i = 0; i <= rows.listCount(); ++i) List1.addItem(rows.list(i));
}

void Form13::toggleList()
{
    if (height() == kCollapsedHeight) {
        setHeight(kExpandedHeight);
        Command1.setCaption(kHideList);
    } else if (height() == kExpandedHeight) {
        setHeight(kCollapsedHeight);
        Command1.setCaption(kShowList);
    }
}

void Form13::back()
{
    // Taken before close(), so show() needs nothing of this window.
    tk::Game& g = game();
    close();
    g.show<Form12>();
}

}  // namespace shindig
