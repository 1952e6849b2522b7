/*
 * Mirrors a toolkit window's menu tree as Qt actions, in two stages. Each sync flattens the tree
 * into a list of ids and rebuilds the actions only when that list differs from the last one. It
 * then copies caption, enabled and visible state onto the actions, which it finds by menu id.
 */
#include "qtview/menu_bar_sync.h"

#include "toolkit/menu.h"

#include <QMenu>

namespace qtview {

namespace {

// A menu 1 holding 2 and 3 gives 1, 2, end, 3, end, end. Without the end marks, moving 3 beneath 2
// would leave the list unchanged and the bar would not be rebuilt.
void walk(const std::vector<tk::Menu*>& menus, std::vector<std::uint64_t>& out)
{
    for (const tk::Menu* m : menus) {
        out.push_back(m->id());
        walk(m->entries(), out);
        out.push_back(~std::uint64_t{0});
    }
}

void forEachMenu(const std::vector<tk::Menu*>& menus, const auto& f)
{
    for (const tk::Menu* m : menus) {
        f(*m);
        forEachMenu(m->entries(), f);
    }
}

}  // namespace

MenuBarSync::MenuBarSync(QMenuBar& bar, const WindowLink& link) : bar_(bar), link_(link) {}

void MenuBarSync::sync(const tk::Window& w)
{
    std::vector<std::uint64_t> tree;
    walk(w.menus(), tree);
    if (tree != tree_) {
        rebuild(w);
        tree_ = std::move(tree);
    }
    forEachMenu(w.menus(), [this](const tk::Menu& m) {
        QAction* a = actions_[m.id()];
        // The pointer is null for an id without an action and for an action Qt has already
        // deleted.
        if (!a) return;
        if (!m.isSeparator()) a->setText(QString::fromStdString(m.caption()));
        a->setEnabled(m.enabled());
        a->setVisible(m.visible());
    });
}

void MenuBarSync::rebuild(const tk::Window& w)
{
    bar_.clear();
    // A rebuild may come from a handler of one of these actions: Qt frees them later.
    for (const QPointer<QObject>& made : made_)
        if (made) made->deleteLater();
    made_.clear();
    actions_.clear();
    for (const tk::Menu* m : w.menus()) add(bar_, *m);
}

void MenuBarSync::add(QWidget& into, const tk::Menu& m)
{
    const std::uint64_t id = m.id();
    QAction* action = nullptr;
    if (m.isSeparator()) {
        action = new QAction(&bar_);
        action->setSeparator(true);
        made_.emplace_back(action);
    } else if (!m.entries().empty()) {
        auto* menu = new QMenu(QString::fromStdString(m.caption()), &bar_);
        made_.emplace_back(menu);
        menu->setObjectName(widgetName(m));
        for (const tk::Menu* entry : m.entries()) add(*menu, *entry);
        action = menu->menuAction();
    } else {
        action = new QAction(QString::fromStdString(m.caption()), &bar_);
        made_.emplace_back(action);
        QObject::connect(action, &QAction::triggered, [this, id] {
            // Only the id is captured and the menu is looked up at the click, so an action still
            // waiting for its deletion holds no stale menu pointer.
            if (auto* c = link_.control<tk::Menu>(id)) c->click();
        });
    }
    action->setObjectName(widgetName(m));
    into.addAction(action);
    actions_[id] = action;
}

}  // namespace qtview
