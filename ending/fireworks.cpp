/*
 * Runs a fixed pool of particle bursts. blowReset claims a free slot and draws its colour and
 * speeds; tick moves the particles and retires those outside the field, and a burst's tenth
 * retirement frees its slot. prepare has to come first, as the field is 0 by 0 until then.
 */
#include "ending/fireworks.h"

#include <cmath>

namespace ending {

namespace {
// The nearest whole number, a value halfway going to the even one.
std::int16_t toInt16(double v) { return static_cast<std::int16_t>(std::nearbyint(v)); }
}  // namespace

void Fireworks::prepare(qb::Twips width, qb::Twips height)
{
    *this = Fireworks{};
    fieldWidth = width;
    fieldHeight = height;
}

void Fireworks::blowReset(double xa, double ya, const std::function<float()>& rnd)
{
    int b = 1;
    while (b <= BurstCount && BurstActive[b] != 0) ++b;
    // With every slot busy the burst is dropped before anything is drawn from rnd.
    if (b > BurstCount) return;
    BurstActive[b] = 1;
    BurstDead[b] = 0;
    for (int c = 0; c < 3; ++c) BurstColor[b][c] = static_cast<std::int16_t>(std::floor(rnd() * 255.0f));

    for (int p = 1; p <= ParticleCount; ++p) {
        // Single precision, as the draws are; the zero test looks at the
        // fractions, before rounding.
        float dx = 0;
        float dy = 0;
        // dx starts at -75 and stays below 75, dy lies between -1 and -76, so each particle sets
        // off upward. Draws of 0.75 and 0.5 give 37.5 and -38.5, stored as 38 and -38.
        do {
            dx = rnd() * Spread - Spread / 2.0f;
            dy = -(rnd() * Spread / 2.0f + 1);
        } while (dx == 0 || dy == 0);
        PartDX[b][p] = toInt16(dx);
        PartDY[b][p] = toInt16(dy);
        PartX[b][p] = toInt16(xa);
        PartY[b][p] = toInt16(ya);
        Spent[b][p] = false;
    }
}

void Fireworks::tick(qb::Color back, const std::function<void(qb::Twips, qb::Twips, qb::Color)>& pset)
{
    for (int b = 1; b <= BurstCount; ++b) {
        if (BurstActive[b] != 1) continue;
        const qb::Color burstColor = color(b);
        for (int p = 1; p <= ParticleCount; ++p) {
            if (Spent[b][p]) continue;
            std::int16_t& x = PartX[b][p];
            std::int16_t& y = PartY[b][p];
            // Tested before the move, so a particle takes one step past the edge and retires on
            // the next tick.
            if (x > fieldWidth || y > fieldHeight || x < 0 || y < 0) {
                Spent[b][p] = true;
                x = 0;
                y = 0;
                if (++BurstDead[b] == ParticleCount) BurstActive[b] = 0;
                continue;
            }
            pset(x, y, back);
            x = static_cast<std::int16_t>(x + PartDX[b][p]);
            // Gravity acts before the move: from y 1000 at speed -38, the speed becomes -37 and y
            // 963.
            PartDY[b][p] = static_cast<std::int16_t>(PartDY[b][p] + Gravity);
            y = static_cast<std::int16_t>(y + PartDY[b][p]);
            pset(x, y, burstColor);
        }
    }
}

qb::Color Fireworks::color(int burst) const
{
    const auto& c = BurstColor[burst];
    return qb::Color::rgb(c[0], c[1], c[2]);
}

}  // namespace ending
