#pragma once
// A menu on the window's menu bar, or an entry (or a submenu) of a menu. An
// ampersand in the caption marks the access key; the caption "-" is a separator.
// A disabled menu cannot be opened, so none of its entries can be chosen.

#include "toolkit/control.h"

#include <functional>
#include <string>
#include <vector>

namespace tk {

struct MenuProps {
    std::string caption{};
    bool enabled = true;
    bool visible = true;
};

class Menu : public Control {
public:
    Menu(Window& window, std::string name, MenuProps props);
    Menu(Menu& parent, std::string name, MenuProps props);
    ~Menu() override;
    Kind kind() const override { return Kind::Menu; }

    const std::string& caption() const { return p_.caption; }
    bool enabled() const { return p_.enabled; }
    void setEnabled(bool enabled);
    bool visible() const { return p_.visible; }
    bool isSeparator() const { return p_.caption == "-"; }
    Menu* parent() const { return parent_; }
    const std::vector<Menu*>& entries() const { return entries_; }
    // This entry and every menu above it are enabled and visible.
    bool reachable() const;

    std::function<void()> onClick;
    // The player chooses this entry; nothing happens unless it is reachable.
    void click();

private:
    Menu* parent_ = nullptr;
    std::vector<Menu*> entries_;
    MenuProps p_;
};

}  // namespace tk
