// A race loads a runner frame by name at every 10 ms tick: after the first
// read, loading a picture by name must be a cache hit, not a file read.

#include "toolkit/testing/test_game.h"

#include <benchmark/benchmark.h>

namespace {

void loadByName(benchmark::State& state, const char* name)
{
    tk::testing::TestGame t;
    tk::testing::writeBmp(t.assetDir() / "RaceEvil1.bmp", 52, 45);
    t.game.loadPicture(name);
    for (auto _ : state) benchmark::DoNotOptimize(t.game.loadPicture(name));
}

void cachedPictureLoad(benchmark::State& state) { loadByName(state, "c:\\QuibboImg\\RaceEvil1.bmp"); }
BENCHMARK(cachedPictureLoad);

// For scale: what the cache saves, a lookup of the file on disk.
void fileLookup(benchmark::State& state)
{
    tk::testing::TestGame t;
    tk::testing::writeBmp(t.assetDir() / "RaceEvil1.bmp", 52, 45);
    for (auto _ : state) benchmark::DoNotOptimize(t.game.assets().existing("c:\\QuibboImg\\RaceEvil1.bmp"));
}
BENCHMARK(fileLookup);

}  // namespace
