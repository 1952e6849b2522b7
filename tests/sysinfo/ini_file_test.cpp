#include "sysinfo/ini_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const std::filesystem::path kFixture = std::filesystem::path(SYSINFO_FIXTURES) / "settings.ini";

struct Lookup {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

}  // namespace

// Settings files are written by hand: the reader must take them as people write them.
TEST(IniFile, ReadsValuesAsWrittenByHand)
{
    const Lookup lookups[] = {
        {"Desktop", "Wallpaper", "tiles.bmp"},             // blanks around '='
        {"Desktop", "TileWallpaper", "1"},                 // indented key
        {"Desktop", "Spaced", "inner  blanks stay"},       // blanks inside a value kept
        {"Desktop", "Command", "run a=b"},                 // split at the first '='
        {"Desktop", "Dos", "ended by CR LF"},              // CR LF line end
        {"Desktop", "Empty", ""},                          // present but empty
        {"DESKTOP", "wallpaper", "tiles.bmp"},             // names in another case
        {"386Enh", "DEVICE", "*vmm"},                      // bracketed name with blanks
        {"386Enh", "Orphan", "in a section"},              // the key before any section is not this one
        {"Desktop", "Orphan", std::nullopt},               // ... nor any other section's
        {"", "Orphan", std::nullopt},
        {"Desktop", "Pattern", std::nullopt},              // comments
        {"Desktop", ";Pattern", std::nullopt},
        {"Desktop", "Grid", std::nullopt},
        {"Desktop", "no equals sign here", std::nullopt},  // a line without '='
        {"Desktop", "device", std::nullopt},               // key of another section
        {"Fonts", "Wallpaper", std::nullopt},              // missing section
    };
    for (const Lookup& l : lookups) {
        SCOPED_TRACE(std::string(l.section) + " / " + l.key);
        EXPECT_EQ(sysinfo::readIniValue(kFixture, l.section, l.key), l.expected);
    }
}

// A settings file that was never written has no keys; reading it must not fail.
TEST(IniFile, MissingFileHasNoKeys)
{
    EXPECT_EQ(sysinfo::readIniValue(kFixture.parent_path() / "absent.ini", "Desktop", "Wallpaper"), std::nullopt);
}
