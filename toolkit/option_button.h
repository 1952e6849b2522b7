#pragma once
// A round choice button. All option buttons of a window form one group: choosing
// one clears the others.

#include "toolkit/control.h"

#include <functional>
#include <string>

namespace tk {

struct OptionProps {
    std::string caption{};
    bool value = false;
    Color backColor = kDefaultBackColor;
    Color foreColor = kDefaultForeColor;
    Font font{};
    bool visible = true;
};

class OptionButton : public Boxed {
public:
    OptionButton(Window& window, std::string name, const Rect& rect, OptionProps props = {});
    Kind kind() const override { return Kind::OptionButton; }

    const std::string& caption() const { return p_.caption; }
    bool value() const { return p_.value; }
    // Choosing clears the other option buttons of the window.
    void setValue(bool chosen);
    Color backColor() const { return p_.backColor; }
    Color foreColor() const { return p_.foreColor; }
    const Font& font() const { return p_.font; }

    std::function<void()> onClick;
    // The player chooses this button.
    void choose();

private:
    OptionProps p_;
};

}  // namespace tk
