#pragma once
// Colours as the layouts write them: &H00BBGGRR, blue in the high byte.

#include <cstdint>

namespace qb {

struct Color {
    std::uint32_t bgr = 0;

    constexpr Color() = default;
    constexpr Color(std::uint32_t v) : bgr(v & 0x00FFFFFFu) {}  // NOLINT: written like the layouts

    static constexpr Color rgb(int r, int g, int b)
    {
        return Color(static_cast<std::uint32_t>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF)));
    }
    constexpr int red() const { return static_cast<int>(bgr & 0xFF); }
    constexpr int green() const { return static_cast<int>(bgr >> 8 & 0xFF); }
    constexpr int blue() const { return static_cast<int>(bgr >> 16 & 0xFF); }

    friend constexpr bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color black = 0x00000000;
inline constexpr Color white = 0x00FFFFFF;
inline constexpr Color red = 0x000000FF;
inline constexpr Color green = 0x0000FF00;
inline constexpr Color blue = 0x00FF0000;
inline constexpr Color yellow = 0x0000FFFF;
inline constexpr Color cyan = 0x00FFFF00;
}  // namespace colors

}  // namespace qb
