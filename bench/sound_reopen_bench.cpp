// The device closes in silence, so the first sound after a pause opens it again:
// that open must stay far below what a player notices (50 ms). Beside it, for
// scale, a sound on a device that is already open. SDL's dummy driver by
// default; set SDL_AUDIODRIVER to measure a real one.

#include "audio/sdl_sound.h"
#include "audio/sound_settings.h"
#include "toolkit/virtual_clock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void firstBeepAfterSilence(benchmark::State& state)
{
    tk::VirtualClock clock;
    audio::SdlSound sound(clock);
    for (auto _ : state) {
        sound.beep();
        state.PauseTiming();
        // Let the beep end, then the silence close the device.
        while (sound.deviceOpen()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            clock.advance(audio::kCloseAfterSilenceMs + audio::kSilenceCheckMs);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(firstBeepAfterSilence)->Iterations(20)->Unit(benchmark::kMillisecond);

void beepOnAnOpenDevice(benchmark::State& state)
{
    tk::VirtualClock clock;
    audio::SdlSound sound(clock);
    sound.beep();
    for (auto _ : state) sound.beep();
}
BENCHMARK(beepOnAnOpenDevice)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
