/*
 * Builds labels and passes each change of text or colour through assign. A click is raised inside
 * the game's dispatch, which is where a handler that ends the program unwinds to.
 */
#include "toolkit/label.h"

#include "toolkit/game.h"

namespace tk {

// The base is initialised before p_, so props.visible is read before props is moved from.
Label::Label(Window& window, std::string name, const Rect& rect, LabelProps props)
    : Boxed(window, std::move(name), rect, props.visible), p_(std::move(props))
{
}

Label::Label(ArrayBase& array, int index, const Rect& rect, LabelProps props)
    : Boxed(array, index, rect, props.visible), p_(std::move(props))
{
}

// The copy takes the prototype's box and props but starts hidden.
Label::Label(ArrayBase& array, int index, const Label& prototype)
    : Boxed(array, index, prototype.rect(), false, &prototype), p_(prototype.p_)
{
    copyBoxedFrom(prototype);
}

void Label::setCaption(std::string caption) { assign(p_.caption, std::move(caption)); }

void Label::setForeColor(Color c) { assign(p_.foreColor, c); }

void Label::setBackColor(Color c) { assign(p_.backColor, c); }

void Label::click()
{
    game().dispatch([this] { raiseClick(onClick); });
}

}  // namespace tk
