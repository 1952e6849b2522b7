#pragma once
// Writes a picture as an uncompressed 24-bit BMP (bottom-up rows, each padded
// to four bytes), the form the game loads its run-time pictures in.

#include <QImage>

#include <filesystem>

namespace gen {

void writeBmp(const std::filesystem::path& file, const QImage& picture);

}  // namespace gen
