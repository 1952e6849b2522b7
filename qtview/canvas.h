#pragma once
// The client area of a window: it paints what the window draws itself and
// hands mouse clicks to the toolkit's hit-testing. The real widgets of the
// window's buttons, lists and scroll bars are its children, above the painting.

#include "qtview/window_link.h"

#include <QRect>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <unordered_map>

namespace qtview {

class Canvas : public QWidget {
public:
    Canvas(QWidget* parent, const WindowLink& link);

    // Asks for a repaint of what changed since the window's revision `seen`: all
    // of it when the window's own drawing changed, else the old and the new place
    // of each drawn control that changed, came or went.
    void markChanged(const tk::Window& w, std::uint64_t seen);
    // Paints now, without handling any event, what was marked and not yet painted.
    void paintMarkedNow() { repaint(unpainted_); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const WindowLink& link_;
    std::unordered_map<std::uint64_t, QRect> painted_;  // by control id, as last asked for
    QRegion unpainted_;
    bool everMarked_ = false;
};

}  // namespace qtview
