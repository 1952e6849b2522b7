#pragma once

#include <cstdint>

namespace sysinfo {

// The bits per pixel of the X display's default screen, or kFallbackScreenDepth
// when no display can be opened. Opens and closes a connection on each call.
std::int32_t screenDepth();

}  // namespace sysinfo
