#pragma once
// What the dance editor's buttons add: caption, place, code and the row text.
// Captions, rows and codes differ in places ("<Tap>" adds "Tap Noise." with
// the code "<Step>"); that is how the game has always been.

#include "toolkit/control.h"

namespace shindig {

struct ActionButton {
    const char* caption;
    tk::Rect rect;
    const char* code;
    const char* row;
};

// Command1(0..9): poses first, then sounds.
inline constexpr ActionButton kActions[] = {
    {"Left Hand Out", {0, 720, 1455, 255}, "QDLO", "Left Hand Out."},
    {"Right Hand Thumbs Up", {4080, 720, 1935, 255}, "QDRTU", "Right Thumb Up."},
    {"Left Foot Up", {0, 1080, 1455, 255}, "QDLFU", "Left Foot Up."},
    {"Right Foot Up", {4080, 1080, 1935, 255}, "QDRFU", "Right Foot Up."},
    {"Both Feet Up", {2040, 720, 1455, 255}, "QDLRFU", "Both Feet Up."},
    {"Normal", {2040, 1080, 1455, 255}, "BWQuibbo", "Normal."},
    {"\"Oww\"", {0, 1560, 1455, 255}, "<Ow>", "Say: 'Oww'."},
    {"\"Ya\"", {1440, 1560, 1455, 255}, "<Ya>", "Say: 'Ya'."},
    {"<Tap>", {2880, 1560, 1455, 255}, "<Step>", "Tap Noise."},
    {"\"Yall Ready for this\"", {4320, 1560, 1575, 255}, "<Ready>", "Say: 'Yall ready for this?'."},
};

struct DelayButton {
    const char* caption;
    tk::Twips left;
    const char* ms;
    const char* row;
};

// Command3(0..3), in one row.
inline constexpr tk::Twips kDelayTop = 3960;
inline constexpr tk::Twips kDelayWidth = 975;
inline constexpr tk::Twips kButtonHeight = 255;
inline constexpr DelayButton kDelays[] = {
    {"1/4 Sec", 360, "250", "Delay(1/4 Second)."},
    {"1/2 Sec", 1680, "500", "Delay(1/2 Second)."},
    {"3/4 Sec", 3000, "750", "Delay(3/4 Second)."},
    {"1 Sec", 4320, "1000", "Delay(1 Second)."},
};

// Command2(0..4): their places do not follow their indices.
enum ListCommand { kDelete = 0, kRun = 1, kSave = 2, kLoad = 3, kClear = 4 };
struct ListButton {
    const char* caption;
    tk::Twips left;
};
inline constexpr tk::Twips kListButtonTop = 5640;
inline constexpr tk::Twips kListButtonWidth = 1095;
inline constexpr ListButton kListButtons[] = {
    {"Delete Item", 120}, {"Run", 2640}, {"Save", 3720}, {"Load", 4800}, {"Clear List", 1200},
};

}  // namespace shindig
