#pragma once
// The game's timers on Qt's event loop: one precise single-shot QTimer, armed
// for the earliest due tick and re-armed whenever that may have changed. Time
// is a steady clock in milliseconds from the scheduler's creation. Ticks keep
// coming while a message box runs its nested event loop.

#include "toolkit/timer_queue.h"

#include <QTimer>

#include <chrono>

namespace qtview {

class QtScheduler : public tk::TimerQueue {
public:
    QtScheduler();
    std::int64_t nowMs() const override;

protected:
    void dueChanged() override;
    // A tick may wait in a message box: the wake-up is armed before it runs, so
    // the other timers tick inside that box's event loop.
    void beforeTick(std::int64_t due) override;

private:
    void rearm();

    std::chrono::steady_clock::time_point epoch_;
    QTimer wakeUp_;
};

}  // namespace qtview
