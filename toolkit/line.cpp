/*
 * Builds lines from two end points instead of a box, which is why the base is Drawn and not Boxed.
 * Each setter changes one coordinate, so moving an end takes two calls.
 */
#include "toolkit/line.h"

namespace tk {

Line::Line(Window& window, std::string name, const Ends& ends, LineProps props)
    : Drawn(window, std::move(name), props.visible), ends_(ends), p_(props)
{
}

Line::Line(ArrayBase& array, int index, const Ends& ends, LineProps props)
    : Drawn(array, index, props.visible), ends_(ends), p_(props)
{
}

void Line::setX1(Twips v) { assign(ends_.x1, v); }
void Line::setY1(Twips v) { assign(ends_.y1, v); }
void Line::setX2(Twips v) { assign(ends_.x2, v); }
void Line::setY2(Twips v) { assign(ends_.y2, v); }

}  // namespace tk
