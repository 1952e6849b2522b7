#pragma once
// A text on the window. Its caption wraps at word boundaries within its width;
// a carriage return in it breaks the line.

#include "toolkit/control.h"

#include <functional>
#include <string>

namespace tk {

struct LabelProps {
    std::string caption{};
    Align alignment = Align::Left;
    BackStyle backStyle = BackStyle::Opaque;
    Color backColor = kDefaultBackColor;
    Color foreColor = kDefaultForeColor;
    Font font{};
    bool border = false;  // a single line around it
    bool visible = true;
};

class Label : public Boxed {
public:
    Label(Window& window, std::string name, const Rect& rect, LabelProps props = {});
    Label(ArrayBase& array, int index, const Rect& rect, LabelProps props = {});
    Label(ArrayBase& array, int index, const Label& prototype);
    Kind kind() const override { return Kind::Label; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption);
    Color foreColor() const { return p_.foreColor; }
    void setForeColor(Color c);
    Color backColor() const { return p_.backColor; }
    void setBackColor(Color c);
    BackStyle backStyle() const { return p_.backStyle; }
    Align alignment() const { return p_.alignment; }
    const Font& font() const { return p_.font; }
    bool border() const { return p_.border; }

    std::function<void()> onClick;
    // The player's click (an event of its own).
    void click();

private:
    LabelProps p_;
};

}  // namespace tk
