#pragma once
// The timing core shared by the real scheduler and the virtual clock.
// - A due tick fires once; a timer that fell behind (its handler was blocked in a
//   message box) drops the ticks it missed instead of replaying them.
// - A timer whose handler is running is not fired again until it returns, while
//   every other timer goes on (the queue may be entered again from inside a tick).
// - Ticks due at the same moment fire in the order the timers were started.

#include "toolkit/scheduler.h"

#include <map>
#include <optional>

namespace tk {

class TimerQueue : public Scheduler {
public:
    TimerId create(std::function<void()> onTick) override;
    void start(TimerId id, int intervalMs) override;
    void restart(TimerId id, int intervalMs) override;
    void stop(TimerId id) override;
    void destroy(TimerId id) override;
    bool running(TimerId id) const override;

protected:
    // Fires every tick due at or before `until`, earliest first.
    void fireDue(std::int64_t until);
    // The earliest due time of a timer that may fire now.
    std::optional<std::int64_t> nextDue() const;
    // Called just before a tick due at `due` fires (the virtual clock moves there).
    virtual void beforeTick(std::int64_t due) { (void)due; }
    // The next due time may have changed (the real scheduler re-arms its wake-up).
    virtual void dueChanged() {}

private:
    struct Entry {
        std::function<void()> onTick;
        bool active = false;
        bool busy = false;
        bool destroyed = false;
        int interval = 0;
        std::int64_t due = 0;
        std::uint64_t order = 0;
        std::uint64_t generation = 0;
    };
    Entry* find(TimerId id);
    const Entry* find(TimerId id) const;
    std::map<TimerId, Entry>::iterator earliest(std::int64_t until);

    std::map<TimerId, Entry> entries_;
    TimerId nextId_ = 1;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace tk
