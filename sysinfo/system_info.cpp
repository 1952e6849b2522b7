/*
 * Turns the raw answers of the system routines into numbers and texts. Directory and settings
 * queries lend the routine a zeroed local buffer and read it back up to the first code-0
 * character. Version queries take one 32-bit value apart by bytes and format it with two decimals.
 */
#include "sysinfo/system_info.h"

#include "sysinfo/constants.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace sysinfo {

namespace {

template <std::size_t N>
std::string textBeforeNul(const std::array<char, N>& buffer)
{
    return std::string(buffer.data(), ::strnlen(buffer.data(), N));
}

// A point as the decimal separator whatever the user's number settings, so the
// text reads the same on every machine.
qb::Value fixedText(double n)
{
    std::array<char, 32> out{};
    // to_chars writes no code-0 character, so result.ptr marks the end of the text.
    const auto result = std::to_chars(out.data(), out.data() + out.size(), n, std::chars_format::fixed, 2);
    return qb::Value::text(std::string(out.data(), result.ptr));
}

qb::Value settingsValue(std::int32_t copied, const std::array<char, kSettingsBufferSize>& buffer)
{
    // The callers pass an empty default text, so a count of 0 covers both a missing key and an
    // empty value.
    if (copied == 0) return qb::Value::text(std::string(kUnknown));
    return qb::Value::text(textBeforeNul(buffer));
}

}  // namespace

std::int32_t ColorCount(SystemRoutines& system, std::int16_t deviceContext)
{
    const std::int32_t handle = deviceContext;  // sign-extended
    // Doubles hold the product before it is clamped: 24 bits and 1 plane give 16777216. A handle
    // that reads 0 for both gives 0 × 2^0 = 0.
    const double bits = system.GetDeviceCaps(handle, kBitsPixel);
    const double planes = system.GetDeviceCaps(handle, kPlanes);
    // A 32-bit depth has 2^32 colours, more than a 32-bit number holds: the count
    // is clamped to the largest one rather than stopping the program.
    return qb::Value::real(planes * std::exp2(bits)).toInt32();
}

qb::Value DosVersion(SystemRoutines& system)
{
    const auto v = static_cast<std::int32_t>(system.GetVersion());
    // The high word keeps the major number in its upper byte: 6.22 is 6 × 256 + 22 = 1558.
    const std::int32_t h = v / 65536;
    return fixedText(h / 256 + (h % 256) / 100.0);
}

qb::Value WindowsVersion(SystemRoutines& system)
{
    const auto v = static_cast<std::int32_t>(system.GetVersion());
    // The byte order is the reverse of DOS's: 3.10 is 3 + 10 × 256 = 2563.
    const std::int32_t w = v & 0xFFFF;
    return fixedText(w % 256 + (w / 256) / 100.0);
}

std::string SystemDirectory(SystemRoutines& system)
{
    std::array<char, kDirectoryBufferSize> buffer{};
    // The returned length is not needed: a directory that does not fit leaves the buffer zeroed,
    // which reads as the empty text.
    system.GetSystemDirectoryA(buffer.data(), kDirectoryBufferSize);
    return textBeforeNul(buffer);
}

std::string WindowsDirectory(SystemRoutines& system)
{
    std::array<char, kDirectoryBufferSize> buffer{};
    system.GetWindowsDirectoryA(buffer.data(), kDirectoryBufferSize);
    return textBeforeNul(buffer);
}

qb::Value WinIniValue(SystemRoutines& system, const qb::Value& section, std::string_view keyName)
{
    std::array<char, kSettingsBufferSize> buffer{};
    const std::int32_t copied =
        system.GetProfileStringA(section.str(), keyName, "", buffer.data(), kSettingsBufferSize);
    return settingsValue(copied, buffer);
}

qb::Value SystemIniValue(SystemRoutines& system, const qb::Value& section, std::string_view keyName)
{
    std::array<char, kSettingsBufferSize> buffer{};
    const std::int32_t copied = system.GetPrivateProfileStringA(section.str(), keyName, "", buffer.data(),
                                                                kSettingsBufferSize, kSystemIni);
    return settingsValue(copied, buffer);
}

}  // namespace sysinfo
