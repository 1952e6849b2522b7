#pragma once
// The device's pet at rest, 31 × 31 on white: the layout picture and the
// resting frame are this one drawing.

#include <QImage>

namespace gen {

QImage restingPet();

}  // namespace gen
