#pragma once
// The tests' scheduler: time moves only when advance() is called, and every tick
// due on the way fires at its exact moment. advance() may be called again from
// inside a tick (a scripted message box that lets time pass).

#include "toolkit/timer_queue.h"

namespace tk {

class VirtualClock : public TimerQueue {
public:
    std::int64_t nowMs() const override { return now_; }
    void advance(std::int64_t ms);

protected:
    void beforeTick(std::int64_t due) override;

private:
    std::int64_t now_ = 0;
};

}  // namespace tk
