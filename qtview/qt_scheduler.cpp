#include "qtview/qt_scheduler.h"

#include <algorithm>

namespace qtview {

QtScheduler::QtScheduler() : epoch_(std::chrono::steady_clock::now())
{
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp_, &QTimer::timeout, [this] {
        fireDue(nowMs());
        rearm();
    });
}

std::int64_t QtScheduler::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - epoch_).count();
}

void QtScheduler::dueChanged() { rearm(); }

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
