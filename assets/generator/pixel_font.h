#pragma once
// Two bitmap fonts of our own, so lettering is pixel art and needs no installed
// font: a 5 × 7 face with lower case and descenders (nine rows in all), and a
// 3 × 5 capitals face for the tiniest signs.

#include "assets/generator/canvas.h"

#include <string_view>

namespace gen {

enum class Face { regular, tiny };

// The width in pixels of a text at a scale (each font pixel becomes scale × scale).
int textWidth(std::string_view text, Face face = Face::regular, int scale = 1);
// The height of a line: 9 × scale for the regular face (cap height 7), 5 × scale tiny.
int lineHeight(Face face = Face::regular, int scale = 1);

// Paints the text with its top-left at (x, y); characters without a glyph are blanks.
void drawText(Canvas& c, int x, int y, std::string_view text, QRgb colour, Face face = Face::regular, int scale = 1);

}  // namespace gen
