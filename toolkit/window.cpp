/*
 * Holds a window's state and turns the player's input into events run through the game's dispatch.
 * Changes raise a revision number, and those to the window's own surface also copy it to the
 * surface revision, so touch() has to come before surfaceChanged(). Controls, drawn controls and
 * menus are kept as plain pointers that are added and removed through the window, which does not
 * delete them.
 */
#include "toolkit/window.h"

#include "toolkit/frame_metrics.h"
#include "toolkit/game.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"

#include <algorithm>

namespace tk {

Window::Window(Game& game, std::string name, WindowProps props)
    : game_(game), name_(std::move(name)), p_(std::move(props))
{
}

Window::~Window() = default;

void Window::setCaption(std::string caption) { assign(p_.caption, std::move(caption)); }

void Window::setBackColor(Color c)
{
    if (assign(p_.backColor, c)) surfaceChanged();
}

void Window::setIcon(PicturePtr icon) { assign(icon_, std::move(icon)); }

void Window::setPicture(PicturePtr picture)
{
    if (assign(picture_, std::move(picture))) surfaceChanged();
}

namespace {

Twips sideFrames(Border border)
{
    switch (border) {
    case Border::None: return 0;
    case Border::Sizable: return 2 * kSizableFrame;
    default: return 2 * kFixedFrame;
    }
}

Twips frameAndBars(Border border, bool menuBar)
{
    // Without a border there is no menu bar height either, even when the window has menus.
    if (border == Border::None) return 0;
    return sideFrames(border) + kCaptionHeight + (menuBar ? kMenuBarHeight : 0);
}

}  // namespace

Size outerSize(const WindowProps& layout, bool menuBar)
{
    return {layout.client.width + sideFrames(layout.border), layout.client.height + frameAndBars(layout.border, menuBar)};
}

Twips Window::frameWidth() const { return sideFrames(p_.border); }
Twips Window::frameHeight() const { return frameAndBars(p_.border, !menus_.empty()); }

// Takes the frame off the outer width; a width smaller than the frame leaves a client width of 0.
void Window::setWidth(Twips w) { setClientSize(w - frameWidth(), p_.client.height); }
void Window::setHeight(Twips h) { setClientSize(p_.client.width, h - frameHeight()); }

void Window::setClientSize(Twips w, Twips h)
{
    w = std::max<Twips>(w, 0);
    h = std::max<Twips>(h, 0);
    // An unchanged size stops here, so a Resize handler that sets the same size again does not
    // recurse.
    if (w == p_.client.width && h == p_.client.height) return;
    p_.client.width = w;
    p_.client.height = h;
    touch();
    surfaceChanged();
    if (!closed_) Resize();
}

void Window::show()
{
    if (closed_) return;
    shown_ = true;
    game_.windowShown(*this);
    if (!everShown_) {
        // Set before the handler runs, so a show() from inside Resize does not raise it a second
        // time.
        everShown_ = true;
        Resize();
    }
}

void Window::close()
{
    if (closed_) return;
    // Marked closed before the timers halt and the game is told: from here on a nested close()
    // returns at once, and a timer that is enabled or given a new interval does not start.
    closed_ = true;
    shown_ = false;
    haltTimers();
    game_.windowClosed(*this);
}

void Window::haltTimers()
{
    for (Control* c : controls_)
        if (c->kind() == Kind::Timer) static_cast<Timer*>(c)->halt();
}

void Window::pset(Twips x, Twips y, Color c)
{
    const std::pair<int, int> at{qb::toPixels(x), qb::toPixels(y)};
    // Over a picture a point in the back colour is visible, so it is stored like any other;
    // without one it only erases what was there.
    if (c == p_.backColor && !picture_) {
        if (points_.erase(at) == 0) return;
    } else {
        // try_emplace leaves an existing point's colour alone, which lets the next line detect a
        // repeat and return without a new revision.
        const auto [it, added] = points_.try_emplace(at, c);
        if (!added && it->second == c) return;
        it->second = c;
    }
    touch();
    surfaceChanged();
}

void Window::refresh()
{
    if (!closed_ && game_.view()) game_.view()->drawNow(*this);
}

void Window::clickAt(Twips x, Twips y)
{
    game_.dispatch([this, x, y] {
        // Walks a copy of the list from its back end, the frontmost control first, and returns
        // right after the first hit, so a handler that changes the controls does not disturb the
        // loop.
        const std::vector<Drawn*> order = drawnBackToFront();
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            Drawn* d = *it;
            if (!d->visible()) continue;
            if (d->kind() == Kind::Label && static_cast<Label*>(d)->contains(x, y)) {
                static_cast<Label*>(d)->click();
                return;
            }
            if (d->kind() == Kind::Image && static_cast<Image*>(d)->contains(x, y)) {
                static_cast<Image*>(d)->click();
                return;
            }
        }
        Click();
    });
}

void Window::typeChar(char c)
{
    game_.dispatch([this, c] { KeyPress(c); });
}

void Window::closeByPlayer()
{
    game_.dispatch([this] { close(); });
}

void Window::resizeByPlayer(Twips clientWidth, Twips clientHeight)
{
    game_.dispatch([this, clientWidth, clientHeight] { setClientSize(clientWidth, clientHeight); });
}

std::vector<Drawn*> Window::drawnBackToFront() const
{
    std::vector<Drawn*> r = drawn_;
    // The stored list stays in declaration order; only the copy is turned round.
    if (p_.listed == Listed::FrontToBack) std::reverse(r.begin(), r.end());
    return r;
}

PicturePtr Window::layoutPicture(std::string_view name) const { return game_.layoutPicture(name); }

void Window::adopt(Control& c)
{
    controls_.push_back(&c);
    touch();
}

void Window::release(Control& c)
{
    std::erase(controls_, &c);
    touch();
}

void Window::addDrawn(Drawn& d, const Drawn* inFrontOf)
{
    auto at = drawn_.end();
    if (inFrontOf) {
        // With a and b declared, placing d in front of a gives a, d, b when listed back to front
        // and d, a, b when listed front to back. If the control is not found, d goes to the end.
        at = std::find(drawn_.begin(), drawn_.end(), inFrontOf);
        // In front means later when declared back to front, earlier otherwise.
        if (at != drawn_.end() && p_.listed == Listed::BackToFront) ++at;
    }
    drawn_.insert(at, &d);
}

void Window::removeDrawn(Drawn& d) { std::erase(drawn_, &d); }

void Window::addMenu(Menu& m)
{
    menus_.push_back(&m);
    touch();
}

void Window::removeMenu(Menu& m) { std::erase(menus_, &m); }

}  // namespace tk
