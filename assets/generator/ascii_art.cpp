/*
 * Compares each character with every key entry and paints at each match, so a character listed
 * twice takes its last colour; (x, y) is the top-left corner.
 */
#include "assets/generator/ascii_art.h"

#include <cstring>

namespace gen {

void stamp(Canvas& c, int x, int y, std::initializer_list<const char*> rows, Key key)
{
    int row = 0;
    for (const char* r : rows) {
        const int n = static_cast<int>(std::strlen(r));
        for (int col = 0; col < n; ++col)
            for (const auto& [ch, colour] : key)
                if (r[col] == ch) c.set(x + col, y + row, colour);
        ++row;
    }
}

}  // namespace gen
