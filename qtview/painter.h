#pragma once
// Paints what a toolkit window draws itself, onto its client area in pixels:
// the back colour, then the points it set, then its labels, images, shapes and
// lines back to front. Hidden controls, media objects and the controls that are
// real widgets are not painted here.

#include "toolkit/window.h"

class QPainter;

namespace qtview {

void paintWindow(QPainter& p, const tk::Window& w);

}  // namespace qtview
