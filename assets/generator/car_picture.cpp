// The car ride's car, 47 × 23, seen from above on the grey road, its
// headlights to the right.

#include "assets/generator/canvas.h"
#include "assets/generator/palette.h"
#include "assets/generator/pictures.h"

namespace gen {
namespace {

QImage car()
{
    Canvas c(47, 23, kRoadGrey);
    // Wheels peep out at the corners.
    for (const int x : {7, 33})
        for (const int y : {1, 19}) c.rect(x, y, 7, 3, kBlack);
    Canvas body(47, 23);
    body.rect(2, 3, 42, 17, kApple);
    body.rect(1, 5, 44, 13, kApple);
    body.outline(kBlack);
    c.draw(body, 0, 0);
    c.rect(3, 4, 39, 2, kShadesShine);
    // Windscreen at the front, rear window behind, roof between.
    c.rect(28, 6, 5, 11, rgb(40, 60, 110));
    c.rect(29, 7, 1, 4, kSky);
    c.rect(8, 6, 4, 11, rgb(40, 60, 110));
    c.rect(12, 6, 16, 11, kDeepRed);
    // Headlights and their beams.
    c.rect(44, 5, 2, 3, kPetYellow);
    c.rect(44, 15, 2, 3, kPetYellow);
    c.set(46, 6, kFlame);
    c.set(46, 16, kFlame);
    c.rect(0, 6, 1, 2, kFeelerRed);
    c.rect(0, 15, 1, 2, kFeelerRed);
    return c.opaque(kRoadGrey);
}

}  // namespace

void addCarPicture(Pictures& p) { p.layout["car"] = car; }

}  // namespace gen
