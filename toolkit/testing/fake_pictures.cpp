/*
 * Supplies pictures that have a size but no pixels. A file's size comes from the front of its BMP
 * header, and an embedded picture's from the table that addEmbedded fills. writeBmp produces files
 * that load can read back, so the two must agree on the header offsets: width at 18, height at 22.
 */
#include "toolkit/testing/fake_pictures.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace tk::testing {

namespace {

std::int32_t readInt32(const unsigned char* p)
{
    // Low byte first, whatever the machine's own order: 44, 1, 0, 0 gives 44 + 256 = 300. The
    // casts keep a high top byte from being shifted into the sign of an int.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

// Writes the low byte first. The caller must have sized the buffer, as the range is not checked.
void putInt(std::vector<unsigned char>& out, std::size_t at, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
}

}  // namespace

void FakePictures::addEmbedded(const std::string& name, int widthPx, int heightPx)
{
    embedded_[name] = {widthPx, heightPx};
}

PicturePtr FakePictures::load(const std::filesystem::path& file)
{
    // Counted before the file is opened, so failed loads count too.
    ++fileLoads_;
    std::ifstream in(file, std::ios::binary);
    // Just enough to reach the end of the height, bytes 22 to 25; a shorter file gives nullptr.
    unsigned char header[26] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return nullptr;
    if (header[0] != 'B' || header[1] != 'M') return nullptr;
    const int w = readInt32(header + 18);
    // A BMP stored top row first has a negative height, so only the magnitude counts.
    const int h = std::abs(readInt32(header + 22));
    if (w <= 0 || h <= 0) return nullptr;
    return std::make_shared<Picture>(w, h);
}

PicturePtr FakePictures::embedded(std::string_view name)
{
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto it = embedded_.find(name);
    if (it == embedded_.end()) return nullptr;
    return std::make_shared<Picture>(it->second.first, it->second.second);
}

void writeBmp(const std::filesystem::path& file, int widthPx, int heightPx, std::uint32_t bgr)
{
    // BMP rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes, rounded up to 12.
    const std::size_t rowBytes = (static_cast<std::size_t>(widthPx) * 3 + 3) / 4 * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(heightPx);
    std::vector<unsigned char> out(54 + pixelBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    putInt(out, 2, static_cast<std::uint32_t>(out.size()), 4);
    // Pixels start after the 14-byte file header and the 40-byte info header. Fields not written
    // here stay zero.
    putInt(out, 10, 54, 4);
    putInt(out, 14, 40, 4);
    putInt(out, 18, static_cast<std::uint32_t>(widthPx), 4);
    putInt(out, 22, static_cast<std::uint32_t>(heightPx), 4);
    putInt(out, 26, 1, 2);
    putInt(out, 28, 24, 2);
    putInt(out, 34, static_cast<std::uint32_t>(pixelBytes), 4);
    for (int y = 0; y < heightPx; ++y)
        for (int x = 0; x < widthPx; ++x) {
            const std::size_t at = 54 + static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x) * 3;
            // The file wants blue first, and bgr holds blue in bits 16 to 23 and red in the lowest
            // byte: 0x000000FF is written as 0, 0, 255, which is red.
            out[at] = static_cast<unsigned char>(bgr >> 16);
            out[at + 1] = static_cast<unsigned char>(bgr >> 8);
            out[at + 2] = static_cast<unsigned char>(bgr);
        }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                                static_cast<std::streamsize>(out.size()));
}

}  // namespace tk::testing
