#include "qtview/canvas.h"

#include "qtview/painter.h"
#include "qtview/pixels.h"

#include <QMouseEvent>
#include <QPainter>

namespace qtview {

Canvas::Canvas(QWidget* parent, const WindowLink& link) : QWidget(parent), link_(link)
{
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::paintEvent(QPaintEvent*)
{
    const tk::Window* w = link_.window();
    if (!w) return;
    QPainter p(this);
    paintWindow(p, *w);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    // A double click arrives here too (as QWidget's default passes it on): two clicks.
    tk::Window* w = link_.window();
    if (!w || event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    w->clickAt(twipsAt(at.x()), twipsAt(at.y()));
}

}  // namespace qtview
