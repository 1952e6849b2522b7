#pragma once
// The real widgets of one window: a push button for each command button, a
// radio button for each option button, a list widget for each list box and a
// scroll bar for each scroll bar, children of the canvas and stacked in the
// window's order above its painting. sync() makes, updates and removes them to
// match the controls, keyed by control id; updates from the toolkit never echo
// back. The player's use of a widget reaches the toolkit's player-input calls;
// a dragged scroll-bar thumb reaches it once, when the player lets go.

#include "qtview/window_link.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qtview {

class ControlWidgets {
public:
    ControlWidgets(QWidget& parent, const WindowLink& link);
    ControlWidgets(const ControlWidgets&) = delete;
    ControlWidgets& operator=(const ControlWidgets&) = delete;

    void sync(const tk::Window& w);

private:
    QWidget* make(const tk::Drawn& d);
    void update(QWidget& widget, const tk::Drawn& d);

    QWidget& parent_;
    const WindowLink& link_;
    std::unordered_map<std::uint64_t, QPointer<QWidget>> widgets_;
    std::vector<std::uint64_t> order_;  // back to front, as last stacked
};

}  // namespace qtview
