/*
 * Holds a line as two end points and a look. The ends can be moved one coordinate at a time after
 * construction, while colour, width and style have getters only and stay as the constructor got
 * them.
 */
#pragma once
// A straight line from (x1, y1) to (x2, y2). Lines take no clicks.

#include "toolkit/control.h"

namespace tk {

enum class LineStyle { Solid, Dot };

struct Ends {
    Twips x1 = 0;
    Twips y1 = 0;
    Twips x2 = 0;
    Twips y2 = 0;
};

// The width is in pixels but the ends are in twips: at 15 twips a pixel, a width of 2 matches 30
// units of a coordinate.
struct LineProps {
    Color color = 0x00000000;
    int width = 1;  // pixels
    LineStyle style = LineStyle::Solid;
    bool visible = true;
};

class Line : public Drawn {
public:
    Line(Window& window, std::string name, const Ends& ends, LineProps props = {});
    Line(ArrayBase& array, int index, const Ends& ends, LineProps props = {});
    Kind kind() const override { return Kind::Line; }

    // A reference to the line's own ends, so it shows later moves; copy it to keep the old
    // position.
    const Ends& ends() const { return ends_; }
    Twips x1() const { return ends_.x1; }
    Twips y1() const { return ends_.y1; }
    Twips x2() const { return ends_.x2; }
    Twips y2() const { return ends_.y2; }
    void setX1(Twips v);
    void setY1(Twips v);
    void setX2(Twips v);
    void setY2(Twips v);

    Color color() const { return p_.color; }
    int lineWidth() const { return p_.width; }
    LineStyle style() const { return p_.style; }

private:
    Ends ends_;
    LineProps p_;
};

}  // namespace tk
