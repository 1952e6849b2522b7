#pragma once
// Collects the bytes of a binary file (little- and big-endian numbers, tags)
// and saves them; a failed save throws, naming the file.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace gen {

class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void u16le(std::uint16_t v);
    void u32le(std::uint32_t v);
    void u16be(std::uint16_t v);
    void u32be(std::uint32_t v);
    void text(std::string_view tag);
    void append(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    void save(const std::filesystem::path& file) const;

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace gen
