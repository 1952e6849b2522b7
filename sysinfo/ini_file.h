#pragma once
// Reading one value of an INI settings file.
//
// A line "[name]" opens a section; "key=value" lines belong to the section above
// them, and those before any section to none. Section and key names match without
// regard to case; blanks around names, "=" and values do not count. Lines that
// start with ';' are comments, lines without '=' are ignored. The first match wins.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sysinfo {

// The value, possibly empty; nullopt when the file, the section or the key is missing.
std::optional<std::string> readIniValue(const std::filesystem::path& file, std::string_view section,
                                        std::string_view key);

}  // namespace sysinfo
