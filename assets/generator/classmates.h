#pragma once
// The pet's classmates, each with one look in every window: Hopscotch (a yellow
// disc of a face with red sunglasses and buck teeth, on one thin leg), Chubs (a
// light-blue blob with big yellow eyes, a red nose and large teeth), Spunky (a
// blue wedge with red feelers on two thin legs), the teacher (pale cyan with
// red horns and angry red eyes) and the bully (a yellow pear with big green
// eyes, a frown and thin black arms and legs). Sizes are those of the runners'
// box (52 × 45); scale grows or shrinks a figure about its anchor.

#include "assets/generator/canvas.h"

#include <QPointF>

namespace gen {

// Hopscotch's face centre; his leg hangs below it to the ground.
struct HopscotchPose {
    double legLength = 14;  // from the face's bottom to the foot
    double kneeOut = 0;     // a bent leg's knee, pushed back
    bool motionLines = false;
    bool smoking = false;   // a stick in his teeth instead of a grin
};
void drawHopscotch(Canvas& c, QPointF face, double radius, const HopscotchPose& pose);

// Chubs: centre of the blob; squash > 0 flattens and widens him, < 0 stretches.
struct ChubsPose {
    double squash = 0;
    int step = 0;  // which foot is forward: -1, 0, 1
};
void drawChubs(Canvas& c, QPointF centre, double scale, const ChubsPose& pose);

// Spunky: the foot of his back edge; he faces right.
struct SpunkyPose {
    double lean = 0;    // 0 upright, 1 leaning far forward
    double stride = 0;  // -1..1
    bool blurLegs = false;
    bool surprised = false;
    bool smoking = false;
};
void drawSpunky(Canvas& c, QPointF base, double scale, const SpunkyPose& pose);

// The teacher's feet; he points up at the board on the viewer's right.
void drawTeacher(Canvas& c, QPointF feet);

// The bully's foot line centre; arms from -1 (down) to 1 (raised high).
struct BullyPose {
    double arms = -0.5;
    bool casting = false;  // hands pointed at the viewer's left, with magic
};
void drawBully(Canvas& c, QPointF feet, const BullyPose& pose);

}  // namespace gen
