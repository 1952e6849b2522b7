#include "qtview/qt_scheduler.h"

#include <algorithm>

namespace qtview {

QtScheduler::QtScheduler() : epoch_(std::chrono::steady_clock::now())
{
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    // Qt does not fire a timer again while its own timeout is on the stack, and a
    // tick may wait in a message box: the ticks run from a queued call instead,
    // so the wake-up can fire again inside that box's event loop.
    QObject::connect(&wakeUp_, &QTimer::timeout, [this] {
        QMetaObject::invokeMethod(
            &wakeUp_,
            [this] {
                fireDue(nowMs());
                rearm();
            },
            Qt::QueuedConnection);
    });
}

std::int64_t QtScheduler::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - epoch_).count();
}

void QtScheduler::dueChanged() { rearm(); }

void QtScheduler::beforeTick(std::int64_t) { rearm(); }

void QtScheduler::rearm()
{
    const std::optional<std::int64_t> due = nextDue();
    if (!due) {
        wakeUp_.stop();
        return;
    }
    wakeUp_.start(static_cast<int>(std::max<std::int64_t>(*due - nowMs(), 0)));
}

}  // namespace qtview
