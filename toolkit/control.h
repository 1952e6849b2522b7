#pragma once
// The base of every control of a window. A control belongs to one window for its
// whole life: it registers itself when it is made and leaves when it goes. Drawn
// controls (labels, images, shapes, lines and the widgets) take a place in the
// window's stacking order, the order in which the window declares them.

#include "common/color.h"
#include "common/twips.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace tk {

using qb::Color;
using qb::Twips;

class Window;
class Game;
class ArrayBase;

// The toolkit's default colours: the classic button face and window text.
inline constexpr Color kDefaultBackColor = 0x00C0C0C0;
inline constexpr Color kDefaultForeColor = 0x00000000;

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
};

// Layout fonts are named as the layouts name them; the view maps them onto
// installed faces. Sizes are points at 96 dots per inch.
struct Font {
    std::string name = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Right, Center };
enum class BackStyle { Transparent, Opaque };

enum class Kind {
    Label,
    Image,
    Shape,
    Line,
    CommandButton,
    OptionButton,
    ListBox,
    ScrollBar,
    Media,
    Timer,
    Menu,
    FileDialog,
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const std::string& name() const { return name_; }
    // The index in its control array, or -1 for a control of its own.
    int index() const { return index_; }
    Window& window() const { return window_; }
    Game& game() const;
    // Unique for the run of the program: the view keys its widgets by it.
    std::uint64_t id() const { return id_; }
    virtual Kind kind() const = 0;
    // The window's revision at this control's last change (or its making): the
    // view redraws a control whose revision is newer than the one it last drew.
    std::uint64_t revision() const { return revision_; }

protected:
    Control(Window& window, std::string name);
    Control(ArrayBase& array, int index);

    // Tells the window that something it shows has changed.
    void changed();
    // Sets a property and tells the window, unless it already has that value: an
    // unchanged property asks for no repaint. True when the value changed.
    template <class T, class V>
    bool assign(T& property, V&& value)
    {
        if (property == value) return false;
        property = std::forward<V>(value);
        changed();
        return true;
    }
    // Runs the click handler: the array's (with this index) or the control's own.
    void raiseClick(const std::function<void()>& own);

private:
    Window& window_;
    ArrayBase* array_ = nullptr;
    std::string name_;
    int index_ = -1;
    std::uint64_t id_;
    std::uint64_t revision_ = 0;
};

// A control with a place in the stacking order, visible or hidden.
class Drawn : public Control {
public:
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);

protected:
    Drawn(Window& window, std::string name, bool visible);
    // An array element; a copy made at run time is stacked in front of its prototype.
    Drawn(ArrayBase& array, int index, bool visible, const Drawn* inFrontOf = nullptr);
    ~Drawn() override;
    void copyDrawnFrom(const Drawn& other);

private:
    bool visible_;
    bool enabled_ = true;
};

// A drawn control that takes a rectangle.
class Boxed : public Drawn {
public:
    Twips left() const { return rect_.left; }
    Twips top() const { return rect_.top; }
    Twips width() const { return rect_.width; }
    Twips height() const { return rect_.height; }
    const Rect& rect() const { return rect_; }

    void setLeft(Twips v);
    void setTop(Twips v);
    // Sizes below 0 are taken as 0.
    virtual void setWidth(Twips v);
    virtual void setHeight(Twips v);
    void move(const Rect& r);

    // The point lies inside: left <= x < left + width, likewise for y.
    bool contains(Twips x, Twips y) const;

protected:
    Boxed(Window& window, std::string name, const Rect& rect, bool visible);
    Boxed(ArrayBase& array, int index, const Rect& rect, bool visible, const Drawn* inFrontOf = nullptr);
    void copyBoxedFrom(const Boxed& other);

private:
    Rect rect_;
};

}  // namespace tk
