#pragma once
// Positions and sizes are twips, 1/1440 inch: 15 twips a pixel at 96 dots per inch.

#include <cmath>

namespace qb {

using Twips = double;

inline constexpr int kTwipsPerPixel = 15;

inline int toPixels(Twips t) { return static_cast<int>(std::lround(t / kTwipsPerPixel)); }
inline constexpr Twips fromPixels(int px) { return static_cast<Twips>(px) * kTwipsPerPixel; }

}  // namespace qb
