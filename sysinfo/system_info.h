#pragma once
// Seven queries of the running system, each answered by the routines it is
// given. They hold no state and change nothing.

#include "common/value.h"
#include "sysinfo/system_routines.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sysinfo {

// Planes × 2 to the power of the bits per pixel of the device, rounded to a
// whole number and clamped to the 32-bit range.
std::int32_t ColorCount(SystemRoutines& system, std::int16_t deviceContext);

// The version value's high word (DosVersion) or low word (WindowsVersion) as a
// text with two decimals after a point, such as "6.22" or "3.10".
qb::Value DosVersion(SystemRoutines& system);
qb::Value WindowsVersion(SystemRoutines& system);

// The directory, or the empty text when the routine wrote none.
std::string SystemDirectory(SystemRoutines& system);
std::string WindowsDirectory(SystemRoutines& system);

// A value of the Windows settings file or of "System.ini"; "unknown" when the
// key is missing or its value empty. Values are cut to 254 characters.
qb::Value WinIniValue(SystemRoutines& system, const qb::Value& section, std::string_view keyName);
qb::Value SystemIniValue(SystemRoutines& system, const qb::Value& section, std::string_view keyName);

}  // namespace sysinfo
