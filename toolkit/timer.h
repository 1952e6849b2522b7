#pragma once
// A timer of a window. It ticks every `interval` ms while enabled; interval 0
// means it does not tick. The toolkit's resolution is 55 ms, the classic PC
// system timer: a shorter interval ticks every 55 ms. Enabling a running timer
// does not restart it; setting the interval of a running timer restarts its
// count. A timer enabled in the layout runs from the moment its window is built;
// every timer stops when its window closes.

#include "toolkit/control.h"
#include "toolkit/scheduler.h"

#include <functional>

namespace tk {

inline constexpr int kTimerResolutionMs = 55;

struct TimerProps {
    int interval = 0;
    bool enabled = true;
};

class Timer : public Control {
public:
    Timer(Window& window, std::string name, TimerProps props);
    ~Timer() override;
    Kind kind() const override { return Kind::Timer; }

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Whether ticks are coming: enabled, with an interval, in an open window.
    bool running() const;

    std::function<void()> onTimer;

private:
    friend class Window;
    void halt();  // the window closes
    static int effective(int ms);

    Scheduler& scheduler_;
    Scheduler::TimerId id_;
    int interval_;
    bool enabled_;
};

}  // namespace tk
