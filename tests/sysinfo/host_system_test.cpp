#include "sysinfo/host_system.h"

#include "sysinfo/constants.h"
#include "sysinfo/screen_depth.h"
#include "sysinfo/system_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class HostSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game = fs::temp_directory_path() / ("quibbo-sysinfo-" + std::to_string(::getpid()));
        fs::remove_all(game);
        fs::create_directories(game / "windows");
    }
    void TearDown() override { fs::remove_all(game); }

    void write(const std::string& name, const std::string& contents)
    {
        std::ofstream(game / "windows" / name) << contents;
    }

    fs::path game;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

// The two directories are where the settings files are looked for; they must be the documented ones.
TEST_F(HostSystemTest, DirectoriesLieUnderTheGameFolder)
{
    sysinfo::HostSystem host(game);
    EXPECT_EQ(sysinfo::WindowsDirectory(host), (game / "windows").string());
    EXPECT_EQ(sysinfo::SystemDirectory(host), (game / "windows" / "system").string());
}

// A game installed deep down must not give a directory cut in the middle.
TEST_F(HostSystemTest, DirectoryTooLongForTheBufferIsEmpty)
{
    sysinfo::HostSystem host(game / std::string(sysinfo::kDirectoryBufferSize, 'd'));
    EXPECT_EQ(sysinfo::WindowsDirectory(host), "");
    EXPECT_EQ(sysinfo::SystemDirectory(host), "");
}

// Each lookup reads its own file in the Windows directory, with the settings semantics the functions rely on.
TEST_F(HostSystemTest, SettingsComeFromTheirOwnFiles)
{
    const std::string longValue(300, 'x');
    write("win.ini", "[Desktop]\nWallpaper=tiles.bmp\nPattern=\nLong=" + longValue + "\n");
    write("System.ini", "[boot]\nshell=progman.exe\n[Desktop]\nWallpaper=not the profile's\n");
    sysinfo::HostSystem host(game);

    EXPECT_EQ(sysinfo::WinIniValue(host, "desktop", "WALLPAPER").str(), "tiles.bmp");
    EXPECT_EQ(sysinfo::SystemIniValue(host, "Boot", "Shell").str(), "progman.exe");
    EXPECT_EQ(sysinfo::WinIniValue(host, "boot", "shell").str(), "unknown");
    EXPECT_EQ(sysinfo::WinIniValue(host, "Desktop", "Pattern").str(), "unknown");
    EXPECT_EQ(sysinfo::WinIniValue(host, "Desktop", "Long").str(), longValue.substr(0, 254));

    char buffer[sysinfo::kSettingsBufferSize];
    EXPECT_EQ(host.GetProfileStringA("Desktop", "Long", "", buffer, sysinfo::kSettingsBufferSize), 254);
    EXPECT_EQ(host.GetProfileStringA("Desktop", "Missing", "fallback", buffer, sysinfo::kSettingsBufferSize), 8);
    EXPECT_STREQ(buffer, "fallback");
}

// Without the files every lookup is simply unknown.
TEST_F(HostSystemTest, MissingSettingsFilesGiveUnknown)
{
    sysinfo::HostSystem host(game);
    EXPECT_EQ(sysinfo::WinIniValue(host, "Desktop", "Wallpaper").str(), "unknown");
    EXPECT_EQ(sysinfo::SystemIniValue(host, "boot", "shell").str(), "unknown");
}

// Only the screen is a device; its version and colours are the documented ones.
TEST_F(HostSystemTest, ReportsItsVersionAndTheScreen)
{
    const ScopedEnv noDisplay("DISPLAY", nullptr);  // a depth known beforehand: the fallback
    sysinfo::HostSystem host(game);
    EXPECT_EQ(sysinfo::WindowsVersion(host).str(), "3.10");
    EXPECT_EQ(sysinfo::DosVersion(host).str(), "6.22");

    EXPECT_EQ(host.GetDeviceCaps(sysinfo::kScreenDeviceContext, sysinfo::kPlanes), 1);
    EXPECT_EQ(host.GetDeviceCaps(sysinfo::kScreenDeviceContext, sysinfo::kBitsPixel), sysinfo::kFallbackScreenDepth);
    EXPECT_EQ(sysinfo::ColorCount(host, 2), 0);
    EXPECT_EQ(host.GetDeviceCaps(2, sysinfo::kBitsPixel), 0);
}

// Without an X display the depth falls back to a fixed one instead of failing.
TEST(ScreenDepth, WithoutDisplayIsTheFallback)
{
    const ScopedEnv noDisplay("DISPLAY", nullptr);
    EXPECT_EQ(sysinfo::screenDepth(), sysinfo::kFallbackScreenDepth);
}

// The depth is the display's own: run by CTest on an Xvfb screen of a depth other than the fallback.
TEST(ScreenDepthOnXvfb, IsTheDisplaysDepth)
{
    const char* expected = std::getenv("QB_EXPECTED_SCREEN_DEPTH");
    if (!expected) GTEST_SKIP() << "needs an X display of the depth in QB_EXPECTED_SCREEN_DEPTH";
    const int depth = std::atoi(expected);
    EXPECT_EQ(sysinfo::screenDepth(), depth);
    sysinfo::HostSystem host(fs::temp_directory_path());
    EXPECT_EQ(sysinfo::ColorCount(host, static_cast<std::int16_t>(sysinfo::kScreenDeviceContext)), 1 << depth);
}
