/*
 * Saves a picture as PNG in one of two pixel formats, chosen by looking for any pixel that is not
 * fully opaque. Without one the picture is saved as 32-bit colour; otherwise a first pass collects
 * its colours into a table and a second writes each pixel as an index into it. A failed save
 * throws.
 */
#include "assets/generator/layout_png.h"

#include <map>
#include <stdexcept>

namespace gen {
namespace {

bool hasTransparency(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 255) return true;
    return false;
}

QImage withPalette(const QImage& picture)
{
    // All fully transparent pixels share the key 0, whatever colour they carry, and so take one
    // entry, the first in the sorted map. An 8-bit index allows at most 256 colours.
    std::map<QRgb, int> index;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            index.emplace(qAlpha(c) ? c : 0u, 0);
        }
    QList<QRgb> table;
    for (auto& [colour, i] : index) {
        i = static_cast<int>(table.size());
        table.push_back(colour);
    }
    QImage out(picture.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            out.setPixel(x, y, static_cast<uint>(index.at(qAlpha(c) ? c : 0u)));
        }
    return out;
}

}  // namespace

void writeLayoutPng(const std::filesystem::path& file, const QImage& picture)
{
    const QImage out = hasTransparency(picture) ? withPalette(picture) : picture.convertToFormat(QImage::Format_RGB32);
    if (!out.save(QString::fromStdString(file.string()), "PNG"))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace gen
