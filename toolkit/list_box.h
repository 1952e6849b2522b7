#pragma once
// A list of text rows with at most one selected row.

#include "toolkit/control.h"

#include <string>
#include <vector>

namespace tk {

struct ListProps {
    Font font{};
    bool visible = true;
};

class ListBox : public Boxed {
public:
    ListBox(Window& window, std::string name, const Rect& rect, ListProps props = {});
    Kind kind() const override { return Kind::ListBox; }

    void addItem(std::string text);
    // Removes row `index` (ignored when there is no such row); the selection
    // follows its row, and is lost with it.
    void removeItem(int index);
    void clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    // The text of row `index`; the empty text for an index with no row (the index
    // equal to the row count among them).
    std::string list(int index) const;
    const std::vector<std::string>& items() const { return items_; }

    // The selected row, or -1 for none.
    int listIndex() const { return listIndex_; }
    // Selects row `index`, or none for -1; an index with no row leaves the selection.
    void setListIndex(int index);
    const Font& font() const { return p_.font; }

    // The player selects a row.
    void selectByPlayer(int index);

private:
    ListProps p_;
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

}  // namespace tk
