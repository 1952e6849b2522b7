#pragma once
// What the Qt side of one window holds of its toolkit window: a pointer that is
// cut when the window closes, so no Qt event that comes later can reach a
// window or control that is gone. Controls are found by id at each use.

#include "toolkit/window.h"

#include <QString>

#include <cstdint>

namespace qtview {

class WindowLink {
public:
    explicit WindowLink(tk::Window& w) : window_(&w) {}

    // nullptr once the window has closed.
    tk::Window* window() const { return window_; }
    void detach() { window_ = nullptr; }

    // The control with this id while the window is open and the control exists.
    template <class C>
    C* control(std::uint64_t id) const
    {
        if (!window_) return nullptr;
        for (tk::Control* c : window_->controls())
            if (c->id() == id) return static_cast<C*>(c);
        return nullptr;
    }

private:
    tk::Window* window_;
};

// The name a widget of a control goes by: "Name", or "Name(index)" in an array.
inline QString widgetName(const tk::Control& c)
{
    QString name = QString::fromStdString(c.name());
    if (c.index() >= 0) name += QStringLiteral("(%1)").arg(c.index());
    return name;
}

}  // namespace qtview
