/*
 * Keeps one 64-bit state, which next() steps and draws from and seedFromClock() folds the clock
 * into, so equal seeds and clock readings give equal numbers.
 */
#include "common/random.h"

#include <chrono>

namespace qb {

namespace {

// splitmix64: one step of a well-mixed 64-bit sequence.
std::uint64_t mix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t systemClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

ClockSeededRandom::ClockSeededRandom(std::uint64_t seed, std::function<std::uint64_t()> clock)
    : state_(seed), clock_(clock ? std::move(clock) : systemClock)
{
}

float ClockSeededRandom::next()
{
    constexpr float kScale = 1.0f / 16777216.0f;  // 2^-24
    // The shift leaves 24 bits, which a float holds exactly: the largest, 16777215, gives 1 -
    // 2^-24, never 1.
    return static_cast<float>(mix(state_) >> 40) * kScale;
}

void ClockSeededRandom::seedFromClock()
{
    state_ ^= clock_();
    mix(state_);
}

}  // namespace qb
