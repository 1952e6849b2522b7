#pragma once
// The race window's public variables, in their order of declaration. They
// outlive the window: a race window built again finds what the last race left
// (the frames, the next key, Spunky's sprint flag). The bet window writes Nopp,
// NN and Bet before it shows the race; writing them builds nothing.

#include "common/value.h"

#include <string>

namespace race {

struct Form4Vars {
    qb::Value Runn;    // the pet's runner frame, 1 to 3
    qb::Value RunnE;   // the rival's runner frame
    qb::Value Lights;  // starting-light step, 0 to 3
    qb::Value Step;    // the key accepted next: 0 "q", 1 "w"
    qb::Value go;      // 1 once Spunky has sprinted; never cleared
    qb::Value stept;   // Spunky's sprint-picture step
    qb::Value trigy;   // 1 until Spunky's last sprint picture is up
    std::string Nopp;  // the rival's name
    qb::Value NN;      // the rival: 1 Hopscotch, 2 Chubs, 3 Spunky; empty before the first choice
    qb::Value Bet;     // whole dollars, 16-bit
};

}  // namespace race

namespace race {

// The values of NN.
inline constexpr int kHopscotch = 1;
inline constexpr int kChubs = 2;
inline constexpr int kSpunky = 3;

}  // namespace race
