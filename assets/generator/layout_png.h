#pragma once
// Writes a layout picture as PNG. A picture with transparent pixels (the
// window icon) is written with a palette of its own colours, transparency
// included; any other picture as opaque true colour.

#include <QImage>

#include <filesystem>

namespace gen {

void writeLayoutPng(const std::filesystem::path& file, const QImage& picture);

}  // namespace gen
