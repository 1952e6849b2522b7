#pragma once
// A random source for tests: the numbers the test lists, then a fixed seeded
// sequence, or one number for ever once the test sets it. It counts the reseeds
// and logs every call in order.

#include "common/random.h"

#include <deque>
#include <optional>
#include <string>

namespace tk::testing {

class ScriptedRandom : public qb::RandomSource {
public:
    // The seed of the sequence that follows the script.
    explicit ScriptedRandom(std::uint64_t seed = 12345) : fallback_(seed, [] { return std::uint64_t{0}; }) {}

    void push(float r) { script_.push_back(r); }
    // Once the script runs out, every draw gives r.
    void thenAlways(float r) { always_ = r; }
    int reseeds() const { return reseeds_; }
    int draws() const { return draws_; }
    // One letter a call, in order: 's' for a reseed, 'd' for a draw.
    const std::string& calls() const { return calls_; }

    float next() override;
    void seedFromClock() override
    {
        ++reseeds_;
        calls_ += 's';
    }

private:
    std::deque<float> script_;
    std::optional<float> always_;
    qb::ClockSeededRandom fallback_;
    int reseeds_ = 0;
    int draws_ = 0;
    std::string calls_;
};

}  // namespace tk::testing
