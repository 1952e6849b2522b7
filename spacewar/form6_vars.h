#pragma once
// Space War's window-level variables. They outlive the window, but every Load
// sets all of them anew, so each duel starts with free slots and a new target.

#include "common/value.h"

#include <array>

namespace spacewar {

// Entry i (1 to MaxLasers) is 1 while laser i of that side flies; 0 or empty
// while its slot is free. The other entries stay empty.
using InFlight = std::array<qb::Value, 11>;

// The lowest free slot from 1 to slotCount, or 0 when every slot flies.
inline int firstFreeSlot(const InFlight& side, const qb::Value& slotCount)
{
    for (int i = 1; i <= slotCount.num(); ++i)
        if (side[i] == 0) return i;
    return 0;
}

struct Form6Vars {
    qb::Value GoingX;  // the point the computer's jet flies toward (its top-left corner)
    qb::Value GoingY;
    qb::Value MaxLasers;  // laser slots per side
    InFlight BlueInFlight;
    InFlight RedInFlight;
};

}  // namespace spacewar
