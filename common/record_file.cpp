/*
 * Packs values into fixed-length records, a two-byte type tag and then the payload, and reads them
 * back. writeRecords() encodes every value before it opens the file, so one that does not fit
 * leaves the file untouched. readRecords() collects the bytes first and then cuts them into
 * records, each decoded on its own, so a bad record does not spoil its neighbours. File errors
 * come back as text naming the file.
 */
#include "common/record_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace qb {

namespace {

// These numbers are stored in the files: changing one would make saved records unreadable or give
// them another type.
enum Tag : std::uint16_t { kEmpty = 0, kInteger = 2, kLong = 3, kSingle = 4, kDouble = 5, kText = 8 };

// On a little-endian host the copy fills the low bytes of bits, and the loop stores them low byte
// first: the 16-bit 258 becomes 02 01. T may have at most 8 bytes and must fit in the record from
// at.
template <class T>
void put(Record& r, std::size_t at, T v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    for (std::size_t i = 0; i < sizeof v; ++i) r[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The reverse of put(), with the same limits. Going through bits avoids reading a number at an
// unaligned address.
template <class T>
T get(const Record& r, std::size_t at)
{
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<std::uint64_t>(r[at + i]) << (8 * i);
    T v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::string describe(int error, const std::filesystem::path& file)
{
    return std::string(std::strerror(error)) + " (" + file.string() + ")";
}

// A path that exists but is not a regular file (a folder, a named pipe) is no
// record file: a pipe would swallow a save, or block a load, without a word.
std::optional<std::string> notARegularFile(const std::filesystem::path& file)
{
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    // A missing file passes, so that a save can create it; a failed status passes too, and the
    // fopen that follows reports the reason.
    if (!std::filesystem::exists(st) || std::filesystem::is_regular_file(st)) return std::nullopt;
    if (std::filesystem::is_directory(st)) return describe(EISDIR, file);
    return "Not a regular file (" + file.string() + ")";
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::optional<Record> encodeRecord(const Value& v)
{
    // Zeroed, so the bytes behind a short payload are the same at every save.
    Record r{};
    switch (v.type()) {
    case Value::Type::Empty: put<std::uint16_t>(r, 0, kEmpty); break;
    case Value::Type::Integer:
        put<std::uint16_t>(r, 0, kInteger);
        put<std::int16_t>(r, 2, v.toInt16());
        break;
    case Value::Type::Long:
        put<std::uint16_t>(r, 0, kLong);
        put<std::int32_t>(r, 2, v.toInt32());
        break;
    case Value::Type::Single:
        put<std::uint16_t>(r, 0, kSingle);
        put<float>(r, 2, static_cast<float>(v.num()));
        break;
    case Value::Type::Double:
        put<std::uint16_t>(r, 0, kDouble);
        put<double>(r, 2, v.num());
        break;
    case Value::Type::Text: {
        const std::string s = v.str();
        if (s.size() > kMaxRecordText) return std::nullopt;
        put<std::uint16_t>(r, 0, kText);
        // Text has its length at byte 2 and its characters from byte 4, with no terminator: "Hi"
        // is stored as 08 00 02 00 48 69.
        put<std::uint16_t>(r, 2, static_cast<std::uint16_t>(s.size()));
        std::memcpy(r.data() + 4, s.data(), s.size());
        break;
    }
    }
    return r;
}

std::optional<Value> decodeRecord(std::span<const std::uint8_t> bytes)
{
    Record r{};
    // Bytes missing at the end read as zero, so a number cut short still decodes, from the part
    // that is there.
    std::memcpy(r.data(), bytes.data(), std::min(bytes.size(), r.size()));
    switch (get<std::uint16_t>(r, 0)) {
    case kEmpty: return Value();
    case kInteger: return Value::integer(get<std::int16_t>(r, 2));
    case kLong: return Value::longInt(get<std::int32_t>(r, 2));
    case kSingle: return Value::single(get<float>(r, 2));
    case kDouble: return Value::real(get<double>(r, 2));
    case kText: {
        const std::size_t length = get<std::uint16_t>(r, 2);
        // Text cut short is refused, not padded: length 3 needs 7 bytes, so a 6-byte span gives
        // nullopt.
        if (length > kMaxRecordText || length + 4 > bytes.size()) return std::nullopt;
        return Value::text(std::string(reinterpret_cast<const char*>(r.data() + 4), length));
    }
    default: return std::nullopt;
    }
}

std::variant<RecordsRead, std::string> readRecords(const std::filesystem::path& file, int count)
{
    if (auto refused = notARegularFile(file)) return *refused;
    File f(std::fopen(file.c_str(), "rb"));
    if (!f) return describe(errno, file);

    RecordsRead result;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0;) {
        bytes.insert(bytes.end(), buffer, buffer + n);
        // Enough for count records; the last block may bring more, which the loop below ignores.
        if (bytes.size() >= kRecordLength * static_cast<std::size_t>(count)) break;
    }
    // fread returns 0 both at the end and on an error; only the error fails the read, a short file
    // does not.
    if (std::ferror(f.get())) return describe(errno ? errno : EIO, file);
    std::error_code ec;
    result.fileSize = std::filesystem::file_size(file, ec);

    for (int n = 0; n < count; ++n) {
        const std::size_t at = kRecordLength * static_cast<std::size_t>(n);
        // Without a whole tag there is nothing to decode, but an entry is still added, so that
        // entry n stays record n.
        if (at + 2 > bytes.size()) {
            result.records.emplace_back();
            continue;
        }
        const std::size_t available = std::min(kRecordLength, bytes.size() - at);
        result.records.push_back(decodeRecord(std::span(bytes.data() + at, available)));
    }
    return result;
}

std::optional<std::string> writeRecords(const std::filesystem::path& file, const std::vector<Value>& values)
{
    std::vector<Record> records;
    for (const Value& v : values) {
        const std::optional<Record> r = encodeRecord(v);
        if (!r) return "a value too long for a record (" + file.string() + ")";
        records.push_back(*r);
    }

    if (auto refused = notARegularFile(file)) return refused;
    // "r+b" overwrites from the start and keeps whatever lies beyond the new records. "w+b" would
    // empty an existing file, so it is used only when there is none.
    File f(std::fopen(file.c_str(), "r+b"));
    if (!f && errno == ENOENT) f.reset(std::fopen(file.c_str(), "w+b"));
    if (!f) return describe(errno, file);
    for (const Record& r : records) {
        if (std::fwrite(r.data(), 1, r.size(), f.get()) != r.size()) return describe(errno ? errno : EIO, file);
    }
    if (std::fflush(f.get()) != 0) return describe(errno, file);
    // Closed by hand because FileCloser drops the result of fclose, which can report a late write
    // error; release() keeps it from being closed twice.
    if (std::fclose(f.release()) != 0) return describe(errno, file);
    return std::nullopt;
}

}  // namespace qb
