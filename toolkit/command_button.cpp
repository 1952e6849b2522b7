/*
 * Turns a press into one dispatched event, which goes to the array's handler for an array element
 * and to the button's own onClick otherwise.
 */
#include "toolkit/command_button.h"

#include "toolkit/game.h"

namespace tk {

CommandButton::CommandButton(Window& window, std::string name, const Rect& rect, ButtonProps props)
    : Boxed(window, std::move(name), rect, props.visible), p_(std::move(props))
{
}

CommandButton::CommandButton(ArrayBase& array, int index, const Rect& rect, ButtonProps props)
    : Boxed(array, index, rect, props.visible), p_(std::move(props))
{
}

void CommandButton::setCaption(std::string caption) { assign(p_.caption, std::move(caption)); }

void CommandButton::click()
{
    // A hidden button ignores presses too, before any event begins.
    if (!enabled() || !visible()) return;
    game().dispatch([this] { raiseClick(onClick); });
}

}  // namespace tk
