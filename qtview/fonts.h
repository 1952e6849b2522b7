#pragma once
// The layouts' fonts on this machine's faces. Sizes are points at 96 dots per
// inch, set as pixel sizes, so a text fits its label whatever the screen's DPI.

#include "toolkit/control.h"

#include <QFont>

namespace qtview {

QFont qtFont(const tk::Font& font);

}  // namespace qtview
