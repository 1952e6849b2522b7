/*
 * Ties menus into a tree: a top menu registers with its window and an entry with its parent, and
 * the destructor undoes the same link. The lists hold plain pointers and own nothing.
 */
#include "toolkit/menu.h"

#include "toolkit/game.h"

#include <algorithm>

namespace tk {

Menu::Menu(Window& window, std::string name, MenuProps props) : Control(window, std::move(name)), p_(std::move(props))
{
    // The parameter hides the window() method, so this-> is needed.
    this->window().addMenu(*this);
}

Menu::Menu(Menu& parent, std::string name, MenuProps props)
    : Control(parent.window(), std::move(name)), parent_(&parent), p_(std::move(props))
{
    parent.entries_.push_back(this);
}

Menu::~Menu()
{
    // An entry reaches into its parent here, so the parent must outlive it.
    if (parent_)
        std::erase(parent_->entries_, this);
    else
        window().removeMenu(*this);
}

void Menu::setEnabled(bool enabled) { assign(p_.enabled, enabled); }

bool Menu::reachable() const
{
    for (const Menu* m = this; m; m = m->parent_)
        if (!m->p_.enabled || !m->p_.visible) return false;
    return true;
}

void Menu::click()
{
    // Checked before dispatch, so a refused choice starts no event.
    if (!reachable() || isSeparator()) return;
    game().dispatch([this] {
        if (onClick) onClick();
    });
}

}  // namespace tk
