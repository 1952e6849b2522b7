/*
 * Copies text and its closing code-0 character into a caller's buffer, through one helper that
 * relies on its two callers to check the room first.
 */
#include "sysinfo/buffer_copy.h"

#include <algorithm>
#include <cstddef>

namespace sysinfo {

namespace {

std::int32_t copyWithNul(std::string_view text, char* buffer)
{
    text.copy(buffer, text.size());
    buffer[text.size()] = '\0';
    return static_cast<std::int32_t>(text.size());
}

}  // namespace

std::int32_t copyCutToFit(std::string_view text, char* buffer, std::int32_t size)
{
    if (size < 1) return 0;
    return copyWithNul(text.substr(0, std::min(text.size(), static_cast<std::size_t>(size - 1))), buffer);
}

std::int32_t copyWholeOrNothing(std::string_view text, char* buffer, std::int32_t size)
{
    const std::size_t needed = text.size() + 1;
    // Six characters with a size of 6 return 7, unwritten; with a size of 7 they fit and return 6.
    if (size < 1 || needed > static_cast<std::size_t>(size)) return static_cast<std::int32_t>(needed);
    return copyWithNul(text, buffer);
}

}  // namespace sysinfo
