// The title art, 504 × 360: a diagonal rainbow of crinkled, glossy colour
// bands under four centred lines of large pale-blue lettering.

#include "assets/generator/canvas.h"
#include "assets/generator/palette.h"
#include "assets/generator/pictures.h"
#include "assets/generator/pixel_font.h"

#include <cmath>

namespace gen {
namespace {

constexpr int kW = 504, kH = 360;
// The window shows 502 of the 504 columns; lines centre on what it shows.
constexpr int kCentre = 251;
constexpr double kBandWidth = 34;

struct Band {
    QRgb light, base, dark;
};
constexpr Band kBands[] = {
    {rgb(255, 140, 140), rgb(228, 30, 36), rgb(150, 10, 20)},   {rgb(255, 200, 120), rgb(255, 130, 0), rgb(180, 80, 0)},
    {rgb(255, 250, 160), rgb(255, 220, 0), rgb(190, 150, 0)},   {rgb(150, 240, 140), rgb(40, 180, 50), rgb(20, 110, 30)},
    {rgb(140, 200, 255), rgb(30, 110, 235), rgb(16, 60, 150)},  {rgb(170, 150, 240), rgb(80, 50, 190), rgb(40, 24, 120)},
    {rgb(230, 160, 250), rgb(170, 60, 220), rgb(100, 30, 140)},
};

void rainbowBands(Canvas& c)
{
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Bands run diagonally; the crinkle bends their edges like foil.
            const double crinkle = 7 * std::sin(y * 0.07 + x * 0.013) + 3.5 * std::sin(x * 0.19 - y * 0.05) +
                                   2 * std::sin((x + y) * 0.41);
            const double u = x * 0.8 + y + crinkle + 1000;
            const int band = static_cast<int>(u / kBandWidth) % 7;
            const double f = std::fmod(u, kBandWidth) / kBandWidth;
            QRgb colour = kBands[band].base;
            if (f < 0.2) colour = kBands[band].light;
            else if (f > 0.8) colour = kBands[band].dark;
            // Glossy glints where the crinkle faces the light.
            const double glint = std::sin(x * 0.19 - y * 0.05);
            if (f > 0.24 && f < 0.34 && glint > 0.55) colour = kWhite;
            c.set(x, y, colour);
        }
}

void lettering(Canvas& c, int y, std::string_view text, int scale)
{
    const QRgb pale = rgb(176, 214, 255), shine = rgb(236, 246, 255), navy = rgb(16, 24, 96);
    const int x = kCentre - textWidth(text, Face::regular, scale) / 2;
    Canvas shadow(kW, kH);
    drawText(shadow, x + scale / 2 + 3, y + scale / 2 + 3, text, rgb(20, 20, 40), Face::regular, scale);
    shadow.outline(rgb(20, 20, 40), true);
    c.draw(shadow, 0, 0);
    Canvas letters(kW, kH);
    drawText(letters, x, y, text, pale, Face::regular, scale);
    // The top of each stroke catches the light.
    const Canvas plain = letters;
    for (int j = 0; j < kH; ++j)
        for (int i = 0; i < kW; ++i)
            if (plain.painted(i, j) && !plain.painted(i, j - scale / 2 - 1)) letters.set(i, j, shine);
    letters.outline(navy, true);
    letters.outline(kWhite);
    c.draw(letters, 0, 0);
}

QImage title()
{
    Canvas c(kW, kH);
    rainbowBands(c);
    lettering(c, 30, "Quibbotron", 7);
    lettering(c, 122, ">Audio<", 5);
    lettering(c, 192, ">Shin Dig<", 5);
    lettering(c, 282, "Version 1.2", 4);
    return c.opaque(kWhite);
}

}  // namespace

void addTitlePicture(Pictures& p) { p.layout["title"] = title; }

}  // namespace gen
