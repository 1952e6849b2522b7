/*
 * Steps time from tick to tick; std::max keeps nested advances from being turned back.
 */
#include "toolkit/virtual_clock.h"

#include <algorithm>

namespace tk {

void VirtualClock::advance(std::int64_t ms)
{
    const std::int64_t until = now_ + ms;
    fireDue(until);
    now_ = std::max(now_, until);
}

void VirtualClock::beforeTick(std::int64_t due) { now_ = std::max(now_, due); }

}  // namespace tk
