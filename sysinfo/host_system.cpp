/*
 * Answers system queries from fixed constants, a screen depth taken once at construction and ini
 * files in the windows folder. The directory calls hand out paths whole or not at all, while the
 * profile calls look up a key and cut the text to fit.
 */
#include "sysinfo/host_system.h"

#include "sysinfo/buffer_copy.h"
#include "sysinfo/constants.h"
#include "sysinfo/ini_file.h"
#include "sysinfo/screen_depth.h"

namespace sysinfo {

// Members are initialised in the order the class declares them, so windowsDirectory_ must be
// declared before systemDirectory_, which is built from it.
HostSystem::HostSystem(const std::filesystem::path& gameFolder)
    : windowsDirectory_(gameFolder / kWindowsFolder),
      systemDirectory_(windowsDirectory_ / kSystemFolder),
      screenDepth_(screenDepth())
{
}

std::uint32_t HostSystem::GetVersion() { return kHostVersion; }

std::int32_t HostSystem::GetDeviceCaps(std::int32_t deviceContext, std::int32_t index)
{
    if (deviceContext != kScreenDeviceContext) return kNoDeviceCapability;
    switch (index) {
    case kBitsPixel: return screenDepth_;
    case kPlanes: return kScreenPlanes;
    default: return kNoDeviceCapability;
    }
}

std::int32_t HostSystem::GetSystemDirectoryA(char* buffer, std::int32_t size)
{
    return copyWholeOrNothing(systemDirectory_.native(), buffer, size);
}

std::int32_t HostSystem::GetWindowsDirectoryA(char* buffer, std::int32_t size)
{
    return copyWholeOrNothing(windowsDirectory_.native(), buffer, size);
}

std::int32_t HostSystem::GetProfileStringA(std::string_view section, std::string_view key,
                                           std::string_view defaultText, char* buffer, std::int32_t size)
{
    return GetPrivateProfileStringA(section, key, defaultText, buffer, size, kWinIni);
}

std::int32_t HostSystem::GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                                  std::string_view defaultText, char* buffer, std::int32_t size,
                                                  std::string_view fileName)
{
    const auto value = readIniValue(windowsDirectory_ / fileName, section, key);
    // The view points into value, which lives until the copy is done. The default text is cut in
    // the same way.
    return copyCutToFit(value ? std::string_view(*value) : defaultText, buffer, size);
}

}  // namespace sysinfo
