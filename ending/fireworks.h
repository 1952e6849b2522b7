#pragma once
// The winning window's fireworks: twenty burst slots of ten particles each,
// flying over a field of the main window's outer size under gravity. Each
// particle shows as one point at its newest place; the point before is painted
// over in the back colour.

#include "common/color.h"
#include "common/twips.h"

#include <array>
#include <cstdint>
#include <functional>

namespace ending {

struct Fireworks {
    static constexpr int BurstCount = 20;
    static constexpr int ParticleCount = 10;
    static constexpr int Gravity = 1;
    static constexpr int Spread = 150;

    // Tables from index 0, as the window's code counts from 1; entry 0 stays unused.
    template <class T>
    using PerParticle = std::array<std::array<T, ParticleCount + 1>, BurstCount + 1>;

    PerParticle<std::int16_t> PartX{};
    PerParticle<std::int16_t> PartY{};
    PerParticle<std::int16_t> PartDX{};
    PerParticle<std::int16_t> PartDY{};
    // A spent particle is marked here, not by x = 0: a particle may well pass
    // x = 0 inside the field and must fly on, or its burst never ends.
    PerParticle<bool> Spent{};
    std::array<std::array<std::int16_t, 4>, BurstCount + 1> BurstColor{};  // red, green, blue, unused
    std::array<std::int16_t, BurstCount + 1> BurstActive{};
    std::array<std::int16_t, BurstCount + 1> BurstDead{};

    qb::Twips fieldWidth = 0;
    qb::Twips fieldHeight = 0;

    // Every slot free, over a field of the given size.
    void prepare(qb::Twips width, qb::Twips height);
    // Starts one burst at (xa, ya) in the lowest free slot; none when all fly.
    // rnd gives uniform numbers in [0, 1).
    void blowReset(double xa, double ya, const std::function<float()>& rnd);
    // One step of every particle in flight; pset draws a point in twips.
    void tick(qb::Color back, const std::function<void(qb::Twips, qb::Twips, qb::Color)>& pset);
    qb::Color color(int burst) const;
};

}  // namespace ending
