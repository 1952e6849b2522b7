/*
 * Keeps timers in a map and fires the due ones one at a time, searching again after each tick
 * because a handler may change any timer or enter the queue again. The busy flag keeps a running
 * handler's timer out of that search, and the generation count shows whether the handler
 * rescheduled its own timer.
 */
#include "toolkit/timer_queue.h"

namespace tk {

Scheduler::TimerId TimerQueue::create(std::function<void()> onTick)
{
    const TimerId id = nextId_++;
    entries_[id].onTick = std::move(onTick);
    return id;
}

void TimerQueue::start(TimerId id, int intervalMs)
{
    Entry* e = find(id);
    if (!e || intervalMs <= 0) return;
    e->active = true;
    e->interval = intervalMs;
    e->due = nowMs() + intervalMs;
    // A start takes a new place in the order among equal due times, even if the timer was already
    // active; restarting an active timer keeps its place.
    e->order = nextOrder_++;
    ++e->generation;
    dueChanged();
}

void TimerQueue::restart(TimerId id, int intervalMs)
{
    Entry* e = find(id);
    if (!e) return;
    if (!e->active) return start(id, intervalMs);
    if (intervalMs <= 0) return stop(id);
    e->interval = intervalMs;
    e->due = nowMs() + intervalMs;
    ++e->generation;
    dueChanged();
}

void TimerQueue::stop(TimerId id)
{
    Entry* e = find(id);
    if (!e || !e->active) return;
    e->active = false;
    ++e->generation;
    dueChanged();
}

void TimerQueue::destroy(TimerId id)
{
    const auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (it->second.busy) {
        // Its handler is on the stack: let it finish, then forget the timer.
        it->second.destroyed = true;
        // Inactive and marked destroyed, the entry can no longer be found by id; fireDue erases it
        // once the handler returns.
        it->second.active = false;
    } else {
        entries_.erase(it);
    }
    dueChanged();
}

bool TimerQueue::running(TimerId id) const
{
    const Entry* e = find(id);
    return e && e->active;
}

TimerQueue::Entry* TimerQueue::find(TimerId id)
{
    const auto it = entries_.find(id);
    return it == entries_.end() || it->second.destroyed ? nullptr : &it->second;
}

const TimerQueue::Entry* TimerQueue::find(TimerId id) const
{
    const auto it = entries_.find(id);
    return it == entries_.end() || it->second.destroyed ? nullptr : &it->second;
}

std::map<Scheduler::TimerId, TimerQueue::Entry>::iterator TimerQueue::earliest(std::int64_t until)
{
    auto best = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const Entry& e = it->second;
        if (!e.active || e.busy || e.destroyed || e.due > until) continue;
        // On equal due times the lower order wins: of two timers due at 110, the one started first
        // fires first.
        if (best == entries_.end() || e.due < best->second.due ||
            (e.due == best->second.due && e.order < best->second.order))
            best = it;
    }
    return best;
}

std::optional<std::int64_t> TimerQueue::nextDue() const
{
    std::optional<std::int64_t> best;
    for (const auto& [id, e] : entries_) {
        if (!e.active || e.busy || e.destroyed) continue;
        if (!best || e.due < *best) best = e.due;
    }
    return best;
}

void TimerQueue::fireDue(std::int64_t until)
{
    for (auto next = earliest(until); next != entries_.end(); next = earliest(until)) {
        const TimerId id = next->first;
        Entry& e = next->second;
        const std::int64_t due = e.due;
        const std::uint64_t generation = e.generation;

        beforeTick(due);
        // Set before the call, so that a nested fireDue skips this timer and destroy keeps the
        // entry, with the function being run, in the map.
        e.busy = true;
        e.onTick();  // may start, stop or destroy any timer, this one included

        const auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        Entry& after = it->second;
        after.busy = false;
        if (after.destroyed) {
            entries_.erase(it);
            continue;
        }
        // An unchanged generation means the handler neither started nor stopped this timer, so the
        // next tick counts from the old due time, not from the handler's end. With due 100 and
        // interval 55 that is 155; if the handler lasted until 300, it becomes 355.
        if (after.active && after.generation == generation) {
            after.due = due + after.interval;
            const std::int64_t now = nowMs();
            if (after.due <= now) after.due = now + after.interval;  // drop the ticks it missed
        }
        dueChanged();
    }
}

}  // namespace tk
