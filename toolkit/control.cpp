/*
 * Ties controls to their window and array for as long as they live, and records property changes
 * as revisions. A setter goes through assign() to changed(), which stores the revision that the
 * window's touch() returns, so the view can tell what to redraw. Construction and destruction
 * mirror each other: Control joins the array and the window, Drawn adds a place in the stacking
 * order, and the destructors undo this in reverse.
 */
#include "toolkit/control.h"

#include "toolkit/control_array.h"
#include "toolkit/window.h"

#include <algorithm>
#include <atomic>

namespace tk {

namespace {
std::uint64_t nextControlId()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Control::Control(Window& window, std::string name) : window_(window), name_(std::move(name)), id_(nextControlId())
{
    window_.adopt(*this);
    revision_ = window_.revision();
}

Control::Control(ArrayBase& array, int index)
    : window_(array.window()), array_(&array), name_(array.name()), index_(index), id_(nextControlId())
{
    // attach() throws on a duplicate index, so it comes before adopt(): no destructor runs for a
    // half-built control, and the window would keep a dangling reference.
    array.attach(index, *this);
    window_.adopt(*this);
    revision_ = window_.revision();
}

Control::~Control()
{
    window_.release(*this);
    if (array_) array_->detach(index_);
}

Game& Control::game() const { return window_.game(); }

void Control::changed() { revision_ = window_.touch(); }

void Control::raiseClick(const std::function<void()>& own)
{
    // An array element never falls back to its own handler, even when the array has none.
    if (array_)
        array_->clicked(index_);
    else if (own)
        own();
}

Drawn::Drawn(Window& window, std::string name, bool visible) : Control(window, std::move(name)), visible_(visible)
{
    this->window().addDrawn(*this, nullptr);
}

Drawn::Drawn(ArrayBase& array, int index, bool visible, const Drawn* inFrontOf)
    : Control(array, index), visible_(visible)
{
    window().addDrawn(*this, inFrontOf);
}

Drawn::~Drawn() { window().removeDrawn(*this); }

void Drawn::setVisible(bool v) { assign(visible_, v); }

void Drawn::setEnabled(bool e) { assign(enabled_, e); }

// Visibility is not copied: the new element keeps the value its constructor received.
void Drawn::copyDrawnFrom(const Drawn& other) { enabled_ = other.enabled_; }

Boxed::Boxed(Window& window, std::string name, const Rect& rect, bool visible)
    : Drawn(window, std::move(name), visible), rect_(rect)
{
}

Boxed::Boxed(ArrayBase& array, int index, const Rect& rect, bool visible, const Drawn* inFrontOf)
    : Drawn(array, index, visible, inFrontOf), rect_(rect)
{
}

void Boxed::setLeft(Twips v) { assign(rect_.left, v); }

void Boxed::setTop(Twips v) { assign(rect_.top, v); }

void Boxed::setWidth(Twips v) { assign(rect_.width, std::max<Twips>(v, 0)); }

void Boxed::setHeight(Twips v) { assign(rect_.height, std::max<Twips>(v, 0)); }

void Boxed::move(const Rect& r)
{
    // Going through the setters keeps overrides of setWidth() and setHeight() in effect.
    setLeft(r.left);
    setTop(r.top);
    setWidth(r.width);
    setHeight(r.height);
}

bool Boxed::contains(Twips x, Twips y) const
{
    // Boxes that touch share no point: with left 100 and width 50, x = 150 is outside.
    return x >= rect_.left && x < rect_.left + rect_.width && y >= rect_.top && y < rect_.top + rect_.height;
}

void Boxed::copyBoxedFrom(const Boxed& other)
{
    copyDrawnFrom(other);
    rect_ = other.rect_;
}

std::vector<int> ArrayBase::indices() const
{
    std::vector<int> r;
    for (const auto& [i, c] : elements_) r.push_back(i);
    return r;
}

Control* ArrayBase::element(int index) const
{
    const auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second;
}

void ArrayBase::attach(int index, Control& c)
{
    if (!elements_.emplace(index, &c).second)
        throw std::logic_error(name_ + "(" + std::to_string(index) + ") declared twice");
}

}  // namespace tk
