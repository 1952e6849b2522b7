#pragma once
// A window's menus on a QMenuBar: captions with their access keys ("&Events"
// opens with Alt+E), separators, submenus, and the enabled and visible state.
// A menu without entries is an action of its own. Choosing one calls the
// toolkit's Menu::click(). The bar is rebuilt only when the menus' tree changes.

#include "qtview/window_link.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qtview {

class MenuBarSync {
public:
    MenuBarSync(QMenuBar& bar, const WindowLink& link);
    MenuBarSync(const MenuBarSync&) = delete;
    MenuBarSync& operator=(const MenuBarSync&) = delete;

    void sync(const tk::Window& w);

private:
    void rebuild(const tk::Window& w);
    void add(QWidget& into, const tk::Menu& m);

    QMenuBar& bar_;
    const WindowLink& link_;
    std::vector<std::uint64_t> tree_;  // ids in depth-first order, with -1 closing each level
    std::unordered_map<std::uint64_t, QPointer<QAction>> actions_;
    std::vector<QPointer<QObject>> made_;  // the actions and menus this bar owns
};

}  // namespace qtview
