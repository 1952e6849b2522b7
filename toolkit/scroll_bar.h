#pragma once
// A horizontal or vertical scroll bar. Its value stays within min and max (in
// either order); every change of the value, by code or by the player, raises
// onChange.

#include "toolkit/control.h"

#include <functional>

namespace tk {

enum class Orientation { Horizontal, Vertical };

struct ScrollProps {
    Orientation orientation = Orientation::Horizontal;
    int min = 0;
    int max = 32767;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;
    bool visible = true;
};

class ScrollBar : public Boxed {
public:
    ScrollBar(Window& window, std::string name, const Rect& rect, ScrollProps props = {});
    Kind kind() const override { return Kind::ScrollBar; }

    Orientation orientation() const { return p_.orientation; }
    int min() const { return p_.min; }
    int max() const { return p_.max; }
    int value() const { return p_.value; }
    int smallChange() const { return p_.smallChange; }
    int largeChange() const { return p_.largeChange; }
    void setMin(int v);
    void setMax(int v);
    void setValue(int v);

    std::function<void()> onChange;

    // The player drags the thumb to a value.
    void scrollByPlayer(int value);
    // The player clicks an arrow (+1 towards max, -1 towards min) or the trough.
    void stepByPlayer(int direction);
    void pageByPlayer(int direction);

private:
    int clamp(int v) const;
    ScrollProps p_;
};

}  // namespace tk
