/*
 * Repaints only the parts of a window that changed. markChanged compares each control's revision
 * with the one last seen and gathers the stale regions in unpainted_; paintEvent draws a region
 * and takes it off that list. Left clicks go to the toolkit in twips.
 */
#include "qtview/canvas.h"

#include "qtview/painter.h"
#include "qtview/pixels.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <unordered_set>

namespace qtview {

Canvas::Canvas(QWidget* parent, const WindowLink& link) : QWidget(parent), link_(link)
{
    setObjectName(QStringLiteral("canvas"));
    // Qt then skips clearing the background, so paintWindow must cover the whole region itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::markChanged(const tk::Window& w, std::uint64_t seen)
{
    QRegion changed;
    std::unordered_set<std::uint64_t> present;
    for (const tk::Drawn* d : w.drawnBackToFront()) {
        present.insert(d->id());
        // A new id starts with an empty rectangle, so adding its old place below marks nothing
        // extra.
        const auto [at, added] = painted_.try_emplace(d->id());
        if (!added && d->revision() <= seen) continue;
        const QRect now = footprint(*d);
        changed += at->second;
        changed += now;
        at->second = now;
    }
    for (auto it = painted_.begin(); it != painted_.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        changed += it->second;
        it = painted_.erase(it);
    }
    // The first call marks the whole canvas, whatever `seen` says.
    if (!everMarked_ || w.surfaceRevision() > seen) changed = rect();
    everMarked_ = true;
    if (changed.isEmpty()) return;
    unpainted_ += changed;
    update(changed);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    const tk::Window* w = link_.window();
    if (!w) return;
    unpainted_ -= event->region();
    QPainter p(this);
    paintWindow(p, *w, event->region());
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
