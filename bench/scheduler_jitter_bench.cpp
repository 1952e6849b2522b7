// The real scheduler must keep a 55 ms timer steady: how late do its ticks
// come, on an idle machine and with every core kept busy by other threads?
// Runs in real time (a few minutes); lateness is counted from each tick's due
// time, which the scheduler keeps in whole milliseconds (so a tick may read up
// to 1 ms early).

#include "qtview/qt_scheduler.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kIntervalMs = 55;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void tickJitter(benchmark::State& state)
{
    const auto ticks = static_cast<std::size_t>(state.range(0));
    const bool loaded = state.range(1) != 0;
    std::atomic<bool> stop{false};
    std::vector<std::thread> load;
    if (loaded)
        for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i)
            load.emplace_back([&] {
                volatile std::uint64_t x = 0;
                while (!stop.load(std::memory_order_relaxed)) x = x + 1;
            });

    std::vector<double> late;
    int dropped = 0;
    for (auto _ : state) {
        late.clear();
        qtview::QtScheduler scheduler;
        QEventLoop loop;
        const auto interval = std::chrono::milliseconds(kIntervalMs);
        Clock::time_point due = Clock::now() + interval;
        const auto id = scheduler.create([&] {
            const Clock::time_point now = Clock::now();
            late.push_back(ms(now - due));
            // The scheduler's rule: a tick that came too late drops the ones it missed.
            due += interval;
            if (due <= now) {
                due = now + interval;
                ++dropped;
            }
            if (late.size() == ticks) loop.quit();
        });
        scheduler.start(id, kIntervalMs);
        loop.exec();
    }
    stop = true;
    for (std::thread& t : load) t.join();

    std::sort(late.begin(), late.end());
    state.counters["median_late_ms"] = late[late.size() / 2];
    state.counters["p99_late_ms"] = late[late.size() * 99 / 100];
    state.counters["worst_late_ms"] = late.back();
    state.counters["earliest_ms"] = late.front();
    state.counters["dropped"] = dropped;
}
BENCHMARK(tickJitter)->ArgNames({"ticks", "loaded"})->Args({3000, 0})->Args({3000, 1})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
