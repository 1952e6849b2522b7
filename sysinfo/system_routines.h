#pragma once
// The six system routines the information functions call. This machine has
// none of its own: HostSystem stands in for them in the game and
// sysinfo::testing::ScriptedSystem in tests.
//
// A buffer is `size` characters the caller owns; a routine writes a text there
// ended by a code-0 character and never writes past `size`.

#include <cstdint>
#include <string_view>

namespace sysinfo {

class SystemRoutines {
public:
    virtual ~SystemRoutines() = default;

    // The version value: the Windows version in the low word, DOS's in the high.
    virtual std::uint32_t GetVersion() = 0;

    // A capability (kBitsPixel, kPlanes) of the device a device context names.
    virtual std::int32_t GetDeviceCaps(std::int32_t deviceContext, std::int32_t index) = 0;

    // Write the directory with its code-0 character and return its length; when
    // it does not fit, write nothing and return the size it needs.
    virtual std::int32_t GetSystemDirectoryA(char* buffer, std::int32_t size) = 0;
    virtual std::int32_t GetWindowsDirectoryA(char* buffer, std::int32_t size) = 0;

    // Copy the value of `key` in `section` (both matched without regard to case),
    // or `defaultText` when there is none, cut to size - 1 characters; return the
    // number of characters copied. GetProfileStringA reads the Windows settings
    // file, GetPrivateProfileStringA the file `fileName` in the Windows directory.
    virtual std::int32_t GetProfileStringA(std::string_view section, std::string_view key,
                                           std::string_view defaultText, char* buffer, std::int32_t size) = 0;
    virtual std::int32_t GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                                  std::string_view defaultText, char* buffer, std::int32_t size,
                                                  std::string_view fileName) = 0;
};

}  // namespace sysinfo
