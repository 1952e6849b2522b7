/*
 * Breaks each number down to single bytes by shifting, so the order in the file does not depend on
 * the machine's own byte order.
 */
#include "assets/generator/byte_writer.h"

#include <fstream>
#include <stdexcept>

namespace gen {

void ByteWriter::u16le(std::uint16_t v)
{
    u8(v & 0xFF);
    u8(v >> 8);
}

void ByteWriter::u32le(std::uint32_t v)
{
    u16le(v & 0xFFFF);
    u16le(v >> 16);
}

void ByteWriter::u16be(std::uint16_t v)
{
    u8(v >> 8);
    u8(v & 0xFF);
}

void ByteWriter::u32be(std::uint32_t v)
{
    u16be(v >> 16);
    u16be(v & 0xFFFF);
}

void ByteWriter::text(std::string_view tag)
{
    for (char ch : tag) u8(static_cast<std::uint8_t>(ch));
}

void ByteWriter::save(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    // A failed open leaves the stream in a failed state, so this one check covers opening as well
    // as writing.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace gen
