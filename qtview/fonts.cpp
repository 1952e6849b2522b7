#include "qtview/fonts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qtview {

namespace {

struct Face {
    std::string_view layout;
    const char* family;
    bool bold;  // the face's weight comes from the installed face's bold
};

// Liberation is metric-compatible with Times New Roman and Arial; the other two
// faces have no such twin and take the nearest one.
constexpr Face kFaces[] = {
    {"Times New Roman", "Liberation Serif", false},
    {"Arial", "Liberation Sans", false},
    {"Arial Black", "Liberation Sans", true},
    {"MS Sans Serif", "Liberation Sans", false},
};

}  // namespace

QFont qtFont(const tk::Font& font)
{
    QFont f(QString::fromStdString(font.name));
    bool bold = font.bold;
    for (const Face& face : kFaces) {
        if (face.layout == font.name) {
            f.setFamily(face.family);
            bold = bold || face.bold;
        }
    }
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 4 / 3))));
    f.setBold(bold);
    f.setItalic(font.italic);
    return f;
}

}  // namespace qtview
