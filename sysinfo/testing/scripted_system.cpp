/*
 * Answers the system routines from public fields that a test fills in beforehand, so results do
 * not depend on the machine. Both settings routines end in one map lookup, and the shared copy
 * helpers fill the caller's buffers.
 */
#include "sysinfo/testing/scripted_system.h"

#include "sysinfo/buffer_copy.h"
#include "sysinfo/constants.h"

namespace sysinfo::testing {

std::int32_t ScriptedSystem::GetDeviceCaps(std::int32_t handle, std::int32_t index)
{
    // ColorCount sign-extends its 16-bit handle, so a negative device context must be set here as
    // the same negative number.
    if (handle != deviceContext) return 0;
    if (index == kBitsPixel) return bitsPixel;
    if (index == kPlanes) return planes;
    return 0;
}

std::int32_t ScriptedSystem::GetSystemDirectoryA(char* buffer, std::int32_t size)
{
    return copyWholeOrNothing(systemDirectory, buffer, size);
}

std::int32_t ScriptedSystem::GetWindowsDirectoryA(char* buffer, std::int32_t size)
{
    return copyWholeOrNothing(windowsDirectory, buffer, size);
}

std::int32_t ScriptedSystem::GetProfileStringA(std::string_view section, std::string_view key,
                                               std::string_view defaultText, char* buffer, std::int32_t size)
{
    return GetPrivateProfileStringA(section, key, defaultText, buffer, size, kWinIni);
}

std::int32_t ScriptedSystem::GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                                      std::string_view defaultText, char* buffer,
                                                      std::int32_t size, std::string_view fileName)
{
    // A stored empty text counts as found and is copied; defaultText is used only when the map has
    // no such entry.
    const auto found = settings.find({std::string(fileName), std::string(section), std::string(key)});
    return copyCutToFit(found == settings.end() ? defaultText : std::string_view(found->second), buffer, size);
}

}  // namespace sysinfo::testing
