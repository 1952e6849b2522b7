/*
 * Funnels every later change of the value through setValue, which clamps it and raises onChange.
 * The player's arrow and trough clicks become a target value for scrollByPlayer, which dispatches
 * it.
 */
#include "toolkit/scroll_bar.h"

#include "toolkit/game.h"

#include <algorithm>

namespace tk {

ScrollBar::ScrollBar(Window& window, std::string name, const Rect& rect, ScrollProps props)
    : Boxed(window, std::move(name), rect, props.visible), p_(props)
{
    p_.value = clamp(p_.value);
}

int ScrollBar::clamp(int v) const { return std::clamp(v, std::min(p_.min, p_.max), std::max(p_.min, p_.max)); }

void ScrollBar::setMin(int v)
{
    // Clamps the old value to the new range, which can raise onChange.
    if (assign(p_.min, v)) setValue(p_.value);
}

void ScrollBar::setMax(int v)
{
    // With value 80, lowering max from 100 to 50 makes the value 50.
    if (assign(p_.max, v)) setValue(p_.value);
}

void ScrollBar::setValue(int v)
{
    if (assign(p_.value, clamp(v)) && onChange) onChange();
}

void ScrollBar::scrollByPlayer(int value)
{
    game().dispatch([this, value] { setValue(value); });
}

void ScrollBar::stepByPlayer(int direction)
{
    // Positive directions lead towards max even when the range is reversed. With min 10, max 0 and
    // direction 1 the sign is -1, so a value of 4 steps to 3. Overshooting an end is fine, as
    // setValue clamps.
    const int sign = (p_.max >= p_.min) == (direction > 0) ? 1 : -1;
    scrollByPlayer(p_.value + sign * p_.smallChange);
}

void ScrollBar::pageByPlayer(int direction)
{
    const int sign = (p_.max >= p_.min) == (direction > 0) ? 1 : -1;
    scrollByPlayer(p_.value + sign * p_.largeChange);
}

}  // namespace tk
