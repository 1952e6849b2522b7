/*
 * Packs the pictures into rows on a sheet of fixed width and paints each one enlarged under its
 * name. A first pass fixes where every cell goes, because the canvas needs its height before
 * anything can be painted; a second pass then paints at those places. Both passes derive their
 * measures from the same zoom, label and frame sizes, so a change to how a cell is painted must
 * also be made in the cell size functions.
 */
#include "assets/generator/contact_sheet.h"

#include "assets/generator/canvas.h"
#include "assets/generator/palette.h"
#include "assets/generator/pixel_font.h"

#include <algorithm>

namespace gen {
namespace {

constexpr int kZoom = 3;
constexpr int kSheetWidth = 1560;
constexpr int kGap = 12;
constexpr int kLabelScale = 2;
constexpr QRgb kSheetGround = rgb(64, 64, 72);
constexpr QRgb kLabel = rgb(240, 240, 240);

// The 2 is the one-pixel frame on either side, so a picture 52 wide needs 52 * 3 + 2 = 158, unless
// its name is wider.
int cellWidth(const NamedPicture& p)
{
    return std::max(p.picture.width() * kZoom + 2, textWidth(p.name, Face::regular, kLabelScale));
}
int cellHeight(const NamedPicture& p) { return lineHeight(Face::regular, kLabelScale) + 4 + p.picture.height() * kZoom + 2; }

}  // namespace

QImage contactSheet(const std::vector<NamedPicture>& pictures)
{
    // Shelves: left to right, a new row when the next picture does not fit.
    struct Place { int x, y; };
    std::vector<Place> places;
    int x = kGap, y = kGap, rowHeight = 0;
    for (const auto& p : pictures) {
        // The second test keeps a cell too wide for the sheet from opening a new row when it
        // already stands first in one, which would only leave an empty row.
        if (x + cellWidth(p) + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += cellWidth(p) + kGap;
        rowHeight = std::max(rowHeight, cellHeight(p));
    }
    Canvas sheet(kSheetWidth, y + rowHeight + kGap, kSheetGround);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& p = pictures[i];
        const auto [px, py] = places[i];
        drawText(sheet, px, py, p.name, kLabel, Face::regular, kLabelScale);
        const int top = py + lineHeight(Face::regular, kLabelScale) + 4;
        sheet.frame(px, top, p.picture.width() * kZoom + 2, p.picture.height() * kZoom + 2, kBlack);
        for (int j = 0; j < p.picture.height(); ++j)
            for (int k = 0; k < p.picture.width(); ++k) {
                const QRgb c = p.picture.pixel(k, j);
                // A transparent pixel (the icon's ground) shows as a checker.
                const QRgb shown = qAlpha(c) ? (c | 0xFF000000u) : (((j + k) % 2) ? rgb(200, 200, 200) : rgb(150, 150, 150));
                sheet.rect(px + 1 + k * kZoom, top + 1 + j * kZoom, kZoom, kZoom, shown);
            }
    }
    return sheet.opaque(kSheetGround);
}

}  // namespace gen
