#pragma once
// This machine's stand-in for the system routines:
//   - version kHostVersion: Windows "3.10", DOS "6.22";
//   - one device, the screen (kScreenDeviceContext): one plane and the X
//     display's depth, read once at construction; every other handle reads 0;
//   - the Windows directory is <game folder>/windows, the system directory
//     <game folder>/windows/system, given as native paths;
//   - the settings come from "win.ini" and, for a named file, from that file in
//     the Windows directory (see ini_file.h). Nothing creates these files: a
//     missing file has no keys.

#include "sysinfo/system_routines.h"

#include <filesystem>

namespace sysinfo {

class HostSystem : public SystemRoutines {
public:
    explicit HostSystem(const std::filesystem::path& gameFolder);

    std::uint32_t GetVersion() override;
    std::int32_t GetDeviceCaps(std::int32_t deviceContext, std::int32_t index) override;
    std::int32_t GetSystemDirectoryA(char* buffer, std::int32_t size) override;
    std::int32_t GetWindowsDirectoryA(char* buffer, std::int32_t size) override;
    std::int32_t GetProfileStringA(std::string_view section, std::string_view key, std::string_view defaultText,
                                   char* buffer, std::int32_t size) override;
    std::int32_t GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                          std::string_view defaultText, char* buffer, std::int32_t size,
                                          std::string_view fileName) override;

private:
    std::filesystem::path windowsDirectory_;
    std::filesystem::path systemDirectory_;
    std::int32_t screenDepth_;
};

}  // namespace sysinfo
