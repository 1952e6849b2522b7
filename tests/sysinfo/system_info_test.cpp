/*
 * Runs one table of cases against the sysinfo functions without asking the real machine. Each row
 * writes the raw answers it needs into a scripted system, calls one function on it and returns the
 * result as a qb::Value, so numbers and texts go through the same check. The loop gives each row a
 * new system, so no row can lean on what another one set.
 */
#include "sysinfo/system_info.h"

#include "sysinfo/constants.h"
#include "sysinfo/testing/scripted_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using sysinfo::testing::ScriptedSystem;

struct Case {
    const char* why;
    std::function<qb::Value(ScriptedSystem&)> call;
    qb::Value expected;
};

qb::Value text(std::string s) { return qb::Value::text(std::move(s)); }

// The handle written into the script and the one passed to the call must stay the same number,
// here 7. The answer is two to the power of the bits, times the planes: 1 bit and 4 planes give 2
// * 4 = 8.
qb::Value colorCount(ScriptedSystem& s, std::int32_t bits, std::int32_t planes)
{
    s.deviceContext = 7;
    s.bitsPixel = bits;
    s.planes = planes;
    return qb::Value::longInt(sysinfo::ColorCount(s, 7));
}

qb::Value winIni(ScriptedSystem& s, std::string value)
{
    s.settings[{"win.ini", "Desktop", "Wallpaper"}] = std::move(value);
    return sysinfo::WinIniValue(s, "Desktop", "Wallpaper");
}

}  // namespace

// Each function's own arithmetic and buffer handling, on exact routine answers.
TEST(SystemInfo, AnswersFromTheRoutines)
{
    // Two letters show which end is cut: the 254 characters kept are the 200 a's and the first 54
    // b's. One row captures this string by reference, so it must live as long as the table.
    const std::string longValue = std::string(200, 'a') + std::string(100, 'b');
    // The DOS rows fit a signed division: 0x0565 gives 5 + 101/100 = 6.01, while 0xC0000A04 is
    // negative and cuts toward zero to -16383, which splits into -63 and -255, and -63 - 2.55 =
    // -65.55.
    const Case cases[] = {
        {"Windows 4.00", [](auto& s) { s.version = 0x0000'0004; return sysinfo::WindowsVersion(s); }, text("4.00")},
        {"Windows 3.10", [](auto& s) { s.version = 0x0000'0A03; return sysinfo::WindowsVersion(s); }, text("3.10")},
        {"DOS 6.22", [](auto& s) { s.version = 0x0616'0000; return sysinfo::DosVersion(s); }, text("6.22")},
        {"top bit set makes DOS negative",
         [](auto& s) { s.version = 0xC000'0A04; return sysinfo::DosVersion(s); }, text("-65.55")},
        {"top bit set leaves Windows alone",
         [](auto& s) { s.version = 0xC000'0A04; return sysinfo::WindowsVersion(s); }, text("4.10")},
        {"lower byte 101 is hundredths whatever its size",
         [](auto& s) { s.version = 0x0565'0000; return sysinfo::DosVersion(s); }, text("6.01")},
        {"1 plane of 8 bits", [](auto& s) { return colorCount(s, 8, 1); }, qb::Value::longInt(256)},
        {"4 planes of 1 bit", [](auto& s) { return colorCount(s, 1, 4); }, qb::Value::longInt(8)},
        {"32 bits clamp to the largest 32-bit number", [](auto& s) { return colorCount(s, 32, 1); },
         qb::Value::longInt(std::numeric_limits<std::int32_t>::max())},
        {"a negative handle reaches the routine sign-extended",
         [](auto& s) {
             s.deviceContext = -5;
             s.bitsPixel = 4;
             s.planes = 1;
             return qb::Value::longInt(sysinfo::ColorCount(s, -5));
         },
         qb::Value::longInt(16)},
        {"empty value", [](auto& s) { return winIni(s, ""); }, text("unknown")},
        {"missing key", [](auto& s) { return sysinfo::WinIniValue(s, "Desktop", "Pattern"); }, text("unknown")},
        {"300 characters cut to 254", [&](auto& s) { return winIni(s, longValue); }, text(longValue.substr(0, 254))},
        {"System.ini, section given as a number",
         [](auto& s) {
             // The section is stored as text but asked for as the number 386, so the number has to
             // turn into exactly these three digits to find the key.
             s.settings[{"System.ini", "386", "device"}] = "*vmm";
             return sysinfo::SystemIniValue(s, qb::Value(386), "device");
         },
         text("*vmm")},
        {"system directory of 144 characters fits",
         [](auto& s) {
             s.systemDirectory = std::string(144, 's');
             return qb::Value::text(sysinfo::SystemDirectory(s));
         },
         text(std::string(144, 's'))},
        {"windows directory of 145 characters does not fit",
         [](auto& s) {
             // One character more than the row above, which marks the limit: 144 come back whole,
             // 145 give an empty text and not a shortened path.
             s.windowsDirectory = std::string(145, 'w');
             return qb::Value::text(sysinfo::WindowsDirectory(s));
         },
         text("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ScriptedSystem system;
        const qb::Value result = c.call(system);
        EXPECT_TRUE(result.sameAs(c.expected)) << typeName(result.type()) << " " << result.str();
    }
}
