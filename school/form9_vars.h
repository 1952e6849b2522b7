#pragma once
// The class window's variable; it outlives the window.

#include "common/value.h"

namespace school {

struct Form9Vars {
    qb::Value Wacky;  // the pet's answer: 1 for Yes, 0 for No; empty until asked
};

}  // namespace school
