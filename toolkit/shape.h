#pragma once
// A rectangle, oval or circle. A circle (and a square) stands centred in its box
// with the box's smaller side. Shapes take no clicks: a click falls through them.

#include "toolkit/control.h"

namespace tk {

enum class ShapeKind { Rectangle, Square, Oval, Circle };
enum class FillStyle {
    Solid,
    Transparent,
    Horizontal,
    Vertical,
    UpwardDiagonal,
    DownwardDiagonal,
    Cross,
    DiagonalCross,
};

struct ShapeProps {
    ShapeKind shape = ShapeKind::Rectangle;
    BackStyle backStyle = BackStyle::Transparent;
    Color backColor = kDefaultBackColor;
    FillStyle fillStyle = FillStyle::Transparent;
    Color fillColor = 0x00000000;
    Color borderColor = 0x00000000;
    int borderWidth = 1;  // pixels
    bool visible = true;
};

class Shape : public Boxed {
public:
    Shape(Window& window, std::string name, const Rect& rect, ShapeProps props = {});
    Shape(ArrayBase& array, int index, const Rect& rect, ShapeProps props = {});
    Shape(ArrayBase& array, int index, const Shape& prototype);
    Kind kind() const override { return Kind::Shape; }

    ShapeKind shape() const { return p_.shape; }
    BackStyle backStyle() const { return p_.backStyle; }
    Color backColor() const { return p_.backColor; }
    void setBackColor(Color c);
    FillStyle fillStyle() const { return p_.fillStyle; }
    Color fillColor() const { return p_.fillColor; }
    void setFillColor(Color c);
    Color borderColor() const { return p_.borderColor; }
    int borderWidth() const { return p_.borderWidth; }

private:
    ShapeProps p_;
};

}  // namespace tk
