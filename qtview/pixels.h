#pragma once
// Twips to screen pixels, 15 twips a pixel. A box keeps its edges where they
// round to, so boxes that touch in twips touch on the screen.

#include "common/twips.h"
#include "toolkit/control.h"

#include <QPoint>
#include <QRect>

namespace qtview {

inline QPoint pixelPoint(qb::Twips x, qb::Twips y) { return {qb::toPixels(x), qb::toPixels(y)}; }

inline QRect pixelRect(const tk::Rect& r)
{
    const int left = qb::toPixels(r.left);
    const int top = qb::toPixels(r.top);
    return {left, top, qb::toPixels(r.left + r.width) - left, qb::toPixels(r.top + r.height) - top};
}

// A point of the client area in pixels as twips: the middle of that pixel.
inline qb::Twips twipsAt(int px) { return qb::fromPixels(px) + qb::kTwipsPerPixel / 2; }

}  // namespace qtview
