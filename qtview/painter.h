#pragma once
// Paints what a toolkit window draws itself, onto its client area in pixels:
// the back colour, then the points it set, then its labels, images, shapes and
// lines back to front. Hidden controls, media objects and the controls that are
// real widgets are not painted here.

#include "toolkit/window.h"

#include <QRect>
#include <QRegion>

class QPainter;

namespace qtview {

// Paints the window where it meets `dirty`; controls wholly outside it are skipped.
void paintWindow(QPainter& p, const tk::Window& w, const QRegion& dirty);

// The pixels a control's painting here may touch: empty for a hidden control and
// for one that is a widget or shows nothing.
QRect footprint(const tk::Drawn& d);

}  // namespace qtview
