#pragma once
// The duel's steps and chances, in twips and ticks.

#include "common/twips.h"

namespace spacewar {

inline constexpr int kLaserSlots = 5;

inline constexpr qb::Twips kJetStep = 75;          // the player's jet, per key
inline constexpr qb::Twips kBlueLaserDrop = 30;    // below the player's jet's top
inline constexpr qb::Twips kRedLaserDrop = 45;     // below the computer's jet's top
inline constexpr qb::Twips kLaserStep = 100;       // per tick
inline constexpr qb::Twips kComputerStep = 100;    // per tick, on each axis
inline constexpr qb::Twips kNear = 100;            // closer than this on both axes: a new target
inline constexpr qb::Twips kFallStep = 1;

// The computer fires when the whole part of r x kFireDraw is kFireHit.
inline constexpr int kFireDraw = 30;
inline constexpr int kFireHit = 5;

}  // namespace spacewar
