/*
 * Builds the file in memory, two headers followed by the pixel rows, and saves it in one go; the
 * sizes in the headers are worked out first.
 */
#include "assets/generator/bmp_file.h"

#include "assets/generator/byte_writer.h"

namespace gen {

void writeBmp(const std::filesystem::path& file, const QImage& picture)
{
    const int w = picture.width(), h = picture.height();
    // Rounds up to a multiple of four: a width of 5 gives 15 bytes, stored as 16.
    const int rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * h);
    constexpr std::uint32_t headers = 14 + 40;

    ByteWriter out;
    out.text("BM");
    out.u32le(headers + pixelBytes);
    out.u32le(0);
    out.u32le(headers);
    out.u32le(40);
    out.u32le(static_cast<std::uint32_t>(w));
    out.u32le(static_cast<std::uint32_t>(h));
    out.u16le(1);
    out.u16le(24);
    out.u32le(0);  // no compression
    out.u32le(pixelBytes);
    out.u32le(3780);  // 96 dots per inch
    out.u32le(3780);
    out.u32le(0);
    out.u32le(0);
    // The positive height written above declares the bottom row as the first, and each pixel goes
    // out as blue, green, red; alpha is dropped.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = picture.pixel(x, y);
            out.u8(static_cast<std::uint8_t>(qBlue(c)));
            out.u8(static_cast<std::uint8_t>(qGreen(c)));
            out.u8(static_cast<std::uint8_t>(qRed(c)));
        }
        for (int pad = w * 3; pad < rowBytes; ++pad) out.u8(0);
    }
    out.save(file);
}

}  // namespace gen
