#pragma once
// System routines that answer what a test sets: a version, the bits and planes of
// one device context, two directories and settings by file, section and key
// (matched exactly; the Windows settings file is kWinIni). Buffers are filled as
// SystemRoutines promises.

#include "sysinfo/system_routines.h"

#include <map>
#include <string>
#include <tuple>

namespace sysinfo::testing {

class ScriptedSystem : public SystemRoutines {
public:
    std::uint32_t version = 0;
    std::int32_t deviceContext = 0;
    std::int32_t bitsPixel = 0;
    std::int32_t planes = 0;
    std::string systemDirectory;
    std::string windowsDirectory;
    // (file name, section, key) -> value
    std::map<std::tuple<std::string, std::string, std::string>, std::string> settings;

    std::uint32_t GetVersion() override { return version; }
    std::int32_t GetDeviceCaps(std::int32_t handle, std::int32_t index) override;
    std::int32_t GetSystemDirectoryA(char* buffer, std::int32_t size) override;
    std::int32_t GetWindowsDirectoryA(char* buffer, std::int32_t size) override;
    std::int32_t GetProfileStringA(std::string_view section, std::string_view key, std::string_view defaultText,
                                   char* buffer, std::int32_t size) override;
    std::int32_t GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                          std::string_view defaultText, char* buffer, std::int32_t size,
                                          std::string_view fileName) override;
};

}  // namespace sysinfo::testing
