/*
 * Keeps the rows and the selected index together: the index is -1 or names an existing row after
 * every change. Row edits call changed, and the player's selection goes through dispatch to
 * setListIndex, which checks it.
 */
#include "toolkit/list_box.h"

#include "toolkit/game.h"

namespace tk {

ListBox::ListBox(Window& window, std::string name, const Rect& rect, ListProps props)
    : Boxed(window, std::move(name), rect, props.visible), p_(std::move(props))
{
}

void ListBox::addItem(std::string text)
{
    items_.push_back(std::move(text));
    changed();
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= listCount()) return;
    items_.erase(items_.begin() + index);
    // Keeps the same text selected. With row 3 selected, removing row 1 makes the index 2,
    // removing row 3 makes it -1, and removing row 5 leaves it at 3.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    changed();
}

void ListBox::clear()
{
    // An empty list has no selection to reset either, so nothing is reported as changed.
    if (items_.empty()) return;
    items_.clear();
    listIndex_ = -1;
    changed();
}

std::string ListBox::list(int index) const
{
    if (index < 0 || index >= listCount()) return {};
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= listCount()) return;
    assign(listIndex_, index);
}

void ListBox::selectByPlayer(int index)
{
    game().dispatch([this, index] { setListIndex(index); });
}

}  // namespace tk
