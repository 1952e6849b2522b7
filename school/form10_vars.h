#pragma once
// The after-school window's variable; it outlives the window.

#include "common/value.h"

namespace school {

struct Form10Vars {
    qb::Value Smoke;  // the smoking frame counter, 1 to 17
};

}  // namespace school
