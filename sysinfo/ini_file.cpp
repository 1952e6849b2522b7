/*
 * Reads the file from the top for each lookup and returns at the first match, so no settings are
 * cached between calls. A file that cannot be opened yields no lines and ends in the same nullopt
 * as a missing key.
 */
#include "sysinfo/ini_file.h"

#include "common/asset_folder.h"

#include <fstream>

namespace sysinfo {

namespace {

// The carriage return counts as a blank so files written with CR LF read alike.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool sameName(std::string_view a, std::string_view b) { return qb::toLower(a) == qb::toLower(b); }

}  // namespace

std::optional<std::string> readIniValue(const std::filesystem::path& file, std::string_view section,
                                        std::string_view key)
{
    std::ifstream in(file);
    bool inSection = false;
    for (std::string raw; std::getline(in, raw);) {
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Without a ']' the count exceeds what is left, so the rest of the line becomes the
            // name; "[]" gives an empty one.
            inSection = sameName(trimmed(line.substr(1, line.find(']') - 1)), section);
            continue;
        }
        // The first '=' splits, so "a=b=c" has the value "b=c".
        const auto eq = line.find('=');
        if (inSection && eq != std::string_view::npos && sameName(trimmed(line.substr(0, eq)), key))
            return std::string(trimmed(line.substr(eq + 1)));
    }
    return std::nullopt;
}

}  // namespace sysinfo
