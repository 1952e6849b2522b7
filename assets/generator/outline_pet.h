#pragma once
// The pet as a black outline on white, 52 × 45, arms held out to both sides:
// the winning window's figure, the dance's "Normal" pose and preview, and the
// shrinking-picture window's picture are this one drawing.

#include "assets/generator/canvas.h"
#include "assets/generator/pet_figure.h"

namespace gen {

inline constexpr int kOutlineW = 52, kOutlineH = 45;

// The outline figure's look and where its head sits in its 52 × 45 box.
PetLook outlineLook();
inline constexpr QPointF kOutlineHead{26, 12};

// The figure on a transparent 52 × 45 canvas, in the given pose.
Canvas outlinePet(const Limbs& limbs, QPointF head = kOutlineHead);
Canvas outlinePet();

}  // namespace gen
