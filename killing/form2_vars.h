#pragma once
// The Killing Ground's window-level variables. They exist from the main window's
// first load on (it sets Speed), whether or not the Killing Ground is open.

#include "common/value.h"

namespace killing {

struct Form2Vars {
    qb::Value GoingX;
    qb::Value GoingY;
    qb::Value Death;
    qb::Value Missed;
    qb::Value Speed;
};

}  // namespace killing
