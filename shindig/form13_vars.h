#pragma once
// The dance player's one variable. It outlives the player, so a player shown
// again goes on where the last one stopped.

#include "common/value.h"

namespace shindig {

struct Form13Vars {
    qb::Value Frame;  // the cell the next tick plays
};

}  // namespace shindig
