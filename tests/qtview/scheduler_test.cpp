#include "qtview/qt_scheduler.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

// Ticks come from Qt's event loop; two timers of one interval take turns in
// the order they were started.
TEST(QtScheduler, TicksComeOnTheEventLoopInStartOrder)
{
    qtview::QtScheduler s;
    std::string order;
    const auto a = s.create([&] { order += 'a'; });
    const auto b = s.create([&] { order += 'b'; });
    s.start(a, 55);
    s.start(b, 55);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 6; }, 5000));
    EXPECT_EQ(order.substr(0, 6), "ababab");

    s.stop(a);
    s.stop(b);
    const std::size_t stopped = order.size();
    QTest::qWait(150);
    EXPECT_EQ(order.size(), stopped);
}

// A handler waiting in a nested event loop (a message box) is not entered
// again, while the other timers go on ticking.
TEST(QtScheduler, OtherTimersTickWhileAHandlerWaitsInANestedLoop)
{
    qtview::QtScheduler s;
    int depth = 0, deepest = 0, waits = 0, others = 0, othersDuringWait = 0;
    const auto waiter = s.create([&] {
        deepest = std::max(deepest, ++depth);
        if (waits++ == 0) {
            QEventLoop box;
            QTimer::singleShot(400, &box, &QEventLoop::quit);
            const int before = others;
            box.exec();
            othersDuringWait = others - before;
        }
        --depth;
    });
    const auto other = s.create([&] { ++others; });
    s.start(waiter, 55);
    s.start(other, 55);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waits >= 2; }, 5000));
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(othersDuringWait, 2);
}
