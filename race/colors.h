#pragma once
// The colours the race's windows share.

#include "common/color.h"

namespace race {

inline constexpr qb::Color kGrass = 0x00008000;  // both windows' ground and the bet window's options

}  // namespace race
