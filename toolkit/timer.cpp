/*
 * Ties one scheduler entry to the control's lifetime and passes its ticks to the game as events.
 * The entry is started only while the timer is enabled, has a positive interval and its window is
 * open.
 */
#include "toolkit/timer.h"

#include "toolkit/game.h"

#include <algorithm>

namespace tk {

Timer::Timer(Window& window, std::string name, TimerProps props)
    : Control(window, std::move(name)),
      scheduler_(window.game().scheduler()),
      id_(scheduler_.create([this] {
          game().dispatch([this] {
              if (onTimer) onTimer();
          });
      })),
      interval_(props.interval),
      enabled_(props.enabled)
{
    if (enabled_ && interval_ > 0) scheduler_.start(id_, effective(interval_));
}

Timer::~Timer() { scheduler_.destroy(id_); }

// Raises 20 to 55 and leaves 100 alone. It would also raise 0 to 55, so callers handle 0 first.
int Timer::effective(int ms) { return std::max(ms, kTimerResolutionMs); }

void Timer::setInterval(int ms)
{
    interval_ = std::max(ms, 0);
    // The interval is already stored, so enabling the timer later uses it.
    if (!enabled_ || window().isClosed()) return;
    if (interval_ == 0)
        scheduler_.stop(id_);
    else
        scheduler_.restart(id_, effective(interval_));
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled_)
        scheduler_.stop(id_);
    else if (interval_ > 0 && !window().isClosed())
        scheduler_.start(id_, effective(interval_));
}

bool Timer::running() const { return scheduler_.running(id_); }

void Timer::halt() { scheduler_.stop(id_); }

}  // namespace tk
