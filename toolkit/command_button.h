#pragma once
// A push button, a real widget above the window's drawing. An ampersand in the
// caption marks the access key of the letter after it.

#include "toolkit/control.h"

#include <functional>
#include <string>

namespace tk {

struct ButtonProps {
    std::string caption{};
    Font font{};
    bool visible = true;
};

class CommandButton : public Boxed {
public:
    CommandButton(Window& window, std::string name, const Rect& rect, ButtonProps props = {});
    CommandButton(ArrayBase& array, int index, const Rect& rect, ButtonProps props = {});
    Kind kind() const override { return Kind::CommandButton; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption);
    const Font& font() const { return p_.font; }

    std::function<void()> onClick;
    // The player's press; nothing happens while the button is disabled.
    void click();

private:
    ButtonProps p_;
};

}  // namespace tk
