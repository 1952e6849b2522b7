#pragma once
// The walk window's variables. The window never resets them: they start empty
// (reading as 0) and keep their values for the rest of the program.

#include "common/value.h"

namespace school {

struct Form7Vars {
    qb::Value I;     // the walk frame now shown: 1, 2, 3, then 1 again
    qb::Value S;     // the bully's frame counter, 1 to 4
    qb::Value D;     // the spell's frame counter, 1 to 10
    qb::Value bull;  // 1 once the bully has been met
};

}  // namespace school
