#pragma once
// Timers as the toolkit's Timer control needs them. Two implementations share
// one core (TimerQueue): the real scheduler on Qt's event loop and the virtual
// clock of the tests.

#include <cstdint>
#include <functional>

namespace tk {

class Scheduler {
public:
    using TimerId = int;
    virtual ~Scheduler() = default;

    virtual TimerId create(std::function<void()> onTick) = 0;
    // Starts counting from now; the timer takes the last place among timers due
    // at the same moment (ties fire in the order the timers were started).
    virtual void start(TimerId id, int intervalMs) = 0;
    // Counts anew from now with this interval; a running timer keeps its place.
    virtual void restart(TimerId id, int intervalMs) = 0;
    virtual void stop(TimerId id) = 0;
    virtual void destroy(TimerId id) = 0;
    virtual bool running(TimerId id) const = 0;
    virtual std::int64_t nowMs() const = 0;
};

}  // namespace tk
