#pragma once
// Small hand-placed pixel patterns: each row a string, each character a colour
// from the key; a character missing from the key ('.' or ' ') stays unpainted.

#include "assets/generator/canvas.h"

#include <initializer_list>
#include <utility>

namespace gen {

using Key = std::initializer_list<std::pair<char, QRgb>>;

void stamp(Canvas& c, int x, int y, std::initializer_list<const char*> rows, Key key);

}  // namespace gen
