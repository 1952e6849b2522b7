#pragma once
// A window of the game. A window class holds its controls as members, declared
// in the layout's order, and its handlers; its window-level variables live in a
// record of their own (Game::vars), so they outlive the window.
//
// Life: Game::window<W>() builds the window (layout, then Load) when it does not
// exist; show() puts it on the screen (the first time also runs Resize); close()
// stops its timers and takes it off the screen, and the next use builds a new
// one. A closed window object stays valid until the event that closed it ends,
// but it is dead: show() and close() on it do nothing.
//
// Size: the layout gives the client area and its place on the screen; width()
// and height() are the outer size, the client area plus the frame, caption bar
// and menu bar that the toolkit fixes (toolkit/frame_metrics.h).

#include "toolkit/control.h"
#include "toolkit/services.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

class Menu;

enum class Border { None, FixedSingle, Sizable, FixedDialog };
enum class MousePointer { Default, Crosshair };
// The order in which a window declares its drawn controls.
enum class Listed { BackToFront, FrontToBack };

struct WindowProps {
    std::string caption{};
    Rect client{};  // the client area: its place on the screen and its size
    Border border = Border::Sizable;
    bool controlBox = true;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    Color backColor = kDefaultBackColor;
    MousePointer mousePointer = MousePointer::Default;
    Listed listed = Listed::BackToFront;
};

struct Size {
    Twips width = 0;
    Twips height = 0;
};

// The outer size a layout gives a window, without building it: the client area
// plus the frame and caption bar of its border, and the menu bar when it has menus.
Size outerSize(const WindowProps& layout, bool menuBar);

class Window {
public:
    // Points drawn on the window's surface, by pixel (x, y) of the client area.
    using Points = std::map<std::pair<int, int>, Color>;

    Window(Game& game, std::string name, WindowProps props);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    const std::string& name() const { return name_; }
    Game& game() const { return game_; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption);
    const Rect& client() const { return p_.client; }
    Border border() const { return p_.border; }
    bool controlBox() const { return p_.controlBox; }
    bool minButton() const { return p_.minButton; }
    bool maxButton() const { return p_.maxButton; }
    bool showInTaskbar() const { return p_.showInTaskbar; }
    Color backColor() const { return p_.backColor; }
    void setBackColor(Color c);
    MousePointer mousePointer() const { return p_.mousePointer; }
    const PicturePtr& icon() const { return icon_; }
    void setIcon(PicturePtr icon);
    // The window's own picture, drawn unscaled from its top-left corner behind
    // everything else.
    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);

    // The outer size. Setting it changes the client area and raises Resize.
    Twips width() const { return p_.client.width + frameWidth(); }
    Twips height() const { return p_.client.height + frameHeight(); }
    void setWidth(Twips w);
    void setHeight(Twips h);
    Twips frameWidth() const;
    Twips frameHeight() const;

    void show();
    void close();
    bool isShown() const { return shown_; }
    bool isClosed() const { return closed_; }

    // A point of colour c at (x, y) twips of the client area. On a window without
    // a picture of its own, a point in the back colour is no point at all: it is
    // dropped, so erased points cost nothing to keep or paint.
    void pset(Twips x, Twips y, Color c);
    const Points& points() const { return points_; }
    // Draws the window now, for loops that change controls without yielding.
    void refresh();

    // The player's input; each call is an event of its own.
    // A click goes to the frontmost visible label or image under the point, else
    // to the window; shapes and lines let it through.
    void clickAt(Twips x, Twips y);
    void typeChar(char c);
    void closeByPlayer();
    void resizeByPlayer(Twips clientWidth, Twips clientHeight);

    // For the view: what to draw, and whether anything changed since it last looked.
    std::vector<Drawn*> drawnBackToFront() const;
    const std::vector<Menu*>& menus() const { return menus_; }
    const std::vector<Control*>& controls() const { return controls_; }
    std::uint64_t revision() const { return revision_; }
    // The revision at which what the window draws itself last changed: its back
    // colour, its picture, its points or its size. Changes of controls since then
    // are in their own revisions.
    std::uint64_t surfaceRevision() const { return surfaceRevision_; }

protected:
    virtual void Load() {}
    virtual void Click() {}
    virtual void KeyPress(char c) { (void)c; }
    virtual void Resize() {}

    // A picture of the layout, compiled into the game.
    PicturePtr layoutPicture(std::string_view name) const;

private:
    friend class Game;
    friend class Control;
    friend class Drawn;
    friend class Menu;

    void adopt(Control& c);
    void release(Control& c);
    void addDrawn(Drawn& d, const Drawn* inFrontOf);
    void removeDrawn(Drawn& d);
    void addMenu(Menu& m);
    void removeMenu(Menu& m);
    std::uint64_t touch() { return ++revision_; }
    void surfaceChanged() { surfaceRevision_ = revision_; }
    // As Control::assign, for the window's own properties.
    template <class T, class V>
    bool assign(T& property, V&& value)
    {
        if (property == value) return false;
        property = std::forward<V>(value);
        touch();
        return true;
    }
    void setClientSize(Twips w, Twips h);
    void haltTimers();

    Game& game_;
    std::string name_;
    WindowProps p_;
    PicturePtr icon_;
    PicturePtr picture_;
    std::vector<Control*> controls_;
    std::vector<Drawn*> drawn_;  // in declaration order
    std::vector<Menu*> menus_;
    Points points_;
    std::uint64_t revision_ = 0;
    std::uint64_t surfaceRevision_ = 0;
    bool shown_ = false;
    bool everShown_ = false;
    bool closed_ = false;
};

}  // namespace tk
