#pragma once
// Fixed values of the system information functions and of this machine's
// stand-in for the system routines they call.

#include <cstdint>
#include <string_view>

namespace sysinfo {

// Device-capability indices.
constexpr std::int32_t kBitsPixel = 12;
constexpr std::int32_t kPlanes = 14;

// Buffer sizes in characters, the closing code-0 character included.
constexpr std::int32_t kDirectoryBufferSize = 145;
constexpr std::int32_t kSettingsBufferSize = 255;

constexpr std::string_view kUnknown = "unknown";
constexpr std::string_view kSystemIni = "System.ini";
constexpr std::string_view kWinIni = "win.ini";

// The version this machine reports: Windows 3.10 in the low word (low byte 3,
// next byte 10) and DOS 6.22 in the high word (upper byte 6, lower byte 22).
constexpr std::uint32_t kHostVersion = 0x0616'0A03;

// The one device context that names a device: the screen. It has one plane;
// its depth is the X display's, or kFallbackScreenDepth without a display.
constexpr std::int32_t kScreenDeviceContext = 1;
constexpr std::int32_t kScreenPlanes = 1;
constexpr std::int32_t kFallbackScreenDepth = 24;
// What every capability of a handle that names no device reads as.
constexpr std::int32_t kNoDeviceCapability = 0;

// The Windows and system directories, under the game's own folder.
constexpr std::string_view kWindowsFolder = "windows";
constexpr std::string_view kSystemFolder = "system";

}  // namespace sysinfo
