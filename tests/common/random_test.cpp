#include "common/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<float> draws(qb::RandomSource& r, int n)
{
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(r.next());
    return v;
}

}  // namespace

// Every draw is a single in [0, 1) on the 2^-24 grid, so r * n never rounds up to n.
TEST(ClockSeededRandom, DrawsLieInTheHalfOpenUnitInterval)
{
    qb::ClockSeededRandom r(7);
    for (float x : draws(r, 100000)) {
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        const float scaled = x * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled));
    }
}

// A fixed seed gives a fixed sequence, whose mean and buckets are those of a uniform source.
TEST(ClockSeededRandom, IsDeterministicAndUniform)
{
    qb::ClockSeededRandom a(99), b(99);
    const std::vector<float> xs = draws(a, 30000);
    EXPECT_EQ(xs, draws(b, 30000));

    int buckets[10] = {};
    double sum = 0;
    for (float x : xs) {
        sum += x;
        ++buckets[static_cast<int>(x * 10)];
    }
    EXPECT_NEAR(sum / xs.size(), 0.5, 0.01);
    for (int n : buckets) EXPECT_NEAR(n, 3000, 200);
}

// Reseeding mixes the clock into the state: even an unchanged clock moves the sequence on.
TEST(ClockSeededRandom, ReseedWithAnUnchangedClockStillMovesOn)
{
    qb::ClockSeededRandom r(1, [] { return std::uint64_t{42}; });
    r.seedFromClock();
    const std::vector<float> first = draws(r, 5);
    r.seedFromClock();
    EXPECT_NE(first, draws(r, 5));

    qb::ClockSeededRandom a(1, [] { return std::uint64_t{1}; }), b(1, [] { return std::uint64_t{2}; });
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_NE(draws(a, 5), draws(b, 5));
}
