#pragma once
// A file of typed values, one value to a fixed-length record: record n (from 1)
// at offset (n - 1) * 128. A record is a 2-byte little-endian type tag and the
// value: 0 empty; 2 16-bit integer; 3 32-bit integer; 4 single; 5 double (IEEE,
// little-endian); 8 text, as a 2-byte length and the bytes. The rest of the
// record is zero. The saved pet is such a file.

#include "common/value.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace qb {

inline constexpr std::size_t kRecordLength = 128;
inline constexpr std::size_t kMaxRecordText = kRecordLength - 4;

using Record = std::array<std::uint8_t, kRecordLength>;

// nullopt when the value does not fit a record (a text longer than 124 bytes).
std::optional<Record> encodeRecord(const Value& v);
// The value of a record, or nullopt when its bytes are no valid record (an
// unknown tag, a text longer than the record). Missing bytes read as zero.
std::optional<Value> decodeRecord(std::span<const std::uint8_t> bytes);

struct RecordsRead {
    std::uintmax_t fileSize = 0;
    // Records 1 to n: nullopt for one past the end of the file or not valid.
    std::vector<std::optional<Value>> records;
};

// Reads records 1 to `count`; the text of the error when the file cannot be read.
// Both calls refuse a path that exists but is not a regular file.
std::variant<RecordsRead, std::string> readRecords(const std::filesystem::path& file, int count);

// Writes `values` into records 1 to n. A missing file is created, an existing one
// keeps what lies beyond them. Returns the text of the error, if any; then the
// file may be left as it was or partly written, never reported as saved.
std::optional<std::string> writeRecords(const std::filesystem::path& file, const std::vector<Value>& values);

}  // namespace qb
