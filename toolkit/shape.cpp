/*
 * Builds shapes and lets code change their back and fill colours through assign; the rest of the
 * look is set at construction.
 */
#include "toolkit/shape.h"

namespace tk {

Shape::Shape(Window& window, std::string name, const Rect& rect, ShapeProps props)
    : Boxed(window, std::move(name), rect, props.visible), p_(props)
{
}

Shape::Shape(ArrayBase& array, int index, const Rect& rect, ShapeProps props)
    : Boxed(array, index, rect, props.visible), p_(props)
{
}

// A copy takes the prototype's box and props but starts hidden.
Shape::Shape(ArrayBase& array, int index, const Shape& prototype)
    : Boxed(array, index, prototype.rect(), false, &prototype), p_(prototype.p_)
{
    copyBoxedFrom(prototype);
}

void Shape::setBackColor(Color c) { assign(p_.backColor, c); }

void Shape::setFillColor(Color c) { assign(p_.fillColor, c); }

}  // namespace tk
