/*
 * Draws come from the script first, then the fixed number if set, else the seeded sequence.
 */
#include "toolkit/testing/scripted_random.h"

namespace tk::testing {

float ScriptedRandom::next()
{
    ++draws_;
    calls_ += 'd';
    if (script_.empty()) return always_ ? *always_ : fallback_.next();
    const float r = script_.front();
    script_.pop_front();
    return r;
}

}  // namespace tk::testing
