#pragma once
// The game's one random source: uniform numbers in [0, 1) in single precision.
// Seeding from the clock mixes the clock into the current state, so a reseed
// with an unchanged clock still moves the sequence on. The owner (the Game)
// holds the only instance; tests put in a seeded or scripted source.

#include <cstdint>
#include <functional>

namespace qb {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1); always a whole multiple of 2^-24, so exact in a float.
    virtual float next() = 0;
    virtual void seedFromClock() = 0;
};

class ClockSeededRandom : public RandomSource {
public:
    // clock: any reading that changes with time (default: the system clock in ns).
    explicit ClockSeededRandom(std::uint64_t seed = 0, std::function<std::uint64_t()> clock = {});

    float next() override;
    void seedFromClock() override;

private:
    std::uint64_t state_;
    std::function<std::uint64_t()> clock_;
};

}  // namespace qb
