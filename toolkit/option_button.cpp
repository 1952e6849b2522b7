/*
 * Keeps at most one button chosen when a choice is made, by clearing the window's other option
 * buttons. The player's choice runs through dispatch.
 */
#include "toolkit/option_button.h"

#include "toolkit/game.h"

namespace tk {

OptionButton::OptionButton(Window& window, std::string name, const Rect& rect, OptionProps props)
    : Boxed(window, std::move(name), rect, props.visible), p_(std::move(props))
{
}

void OptionButton::setValue(bool chosen)
{
    // Clearing a button ends here, so the setValue(false) calls below go no deeper.
    if (!assign(p_.value, chosen) || !chosen) return;
    for (Drawn* d : window().drawnBackToFront())
        if (d != this && d->kind() == Kind::OptionButton) static_cast<OptionButton*>(d)->setValue(false);
}

void OptionButton::choose()
{
    if (!enabled() || !visible()) return;
    game().dispatch([this] {
        // The group is settled before the click is raised, so a handler sees the new choice.
        setValue(true);
        raiseClick(onClick);
    });
}

}  // namespace tk
