#pragma once
// The two ways the system routines fill a caller's buffer of `size` characters.

#include <cstdint>
#include <string_view>

namespace sysinfo {

// As much of `text` as fits before a closing code-0 character (size - 1 at most);
// returns the characters copied. A size below 1 writes nothing.
std::int32_t copyCutToFit(std::string_view text, char* buffer, std::int32_t size);

// All of `text` and its code-0 character, returning its length; when that does
// not fit, writes nothing and returns the size it needs.
std::int32_t copyWholeOrNothing(std::string_view text, char* buffer, std::int32_t size);

}  // namespace sysinfo
