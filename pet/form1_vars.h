#pragma once
// The pet's state: the main window's thirteen public variables, in their order of
// declaration. Other windows read and write them directly; they outlive the main
// window and using them never builds it.

#include "common/value.h"

namespace pet {

struct Form1Vars {
    qb::Value Anim;       // exercise picture phase, 1 or 2
    qb::Value Feed;       // eating frame counter, 1 to 5
    qb::Value Sleep;      // sleep frame counter, 1 to 3
    qb::Value Birth;      // birth frame counter; never reset
    qb::Value Death;      // death frame counter; never reset
    qb::Value Crap;       // dropping-sequence frame counter, 0 to 5
    qb::Value Craps;      // droppings lying uncleaned
    qb::Value Strength;   // about 0 to 100
    qb::Value Energy;     // about 0 to 100
    qb::Value Money;      // whole dollars
    qb::Value WhenDeath;  // the age of death, 10 to 19
    qb::Value EatTol;     // meals per dropping, 2 to 4
    qb::Value Ate;        // meals since the last dropping
};

}  // namespace pet
