#pragma once
// The client area of a window: it paints what the window draws itself and
// hands mouse clicks to the toolkit's hit-testing. The real widgets of the
// window's buttons, lists and scroll bars are its children, above the painting.

#include "qtview/window_link.h"

#include <QWidget>

namespace qtview {

class Canvas : public QWidget {
public:
    Canvas(QWidget* parent, const WindowLink& link);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const WindowLink& link_;
};

}  // namespace qtview
