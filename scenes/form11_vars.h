#pragma once
// The car ride's variables. They outlive the window: a station chosen in one
// ride still counts in the next.

#include "common/value.h"

namespace scenes {

struct Form11Vars {
    qb::Value Bookin;  // the speed: twips the stripe moves a tick; the display shows a tenth of it
    qb::Value Att;     // empty until a station is chosen, then 1 for good
};

}  // namespace scenes
