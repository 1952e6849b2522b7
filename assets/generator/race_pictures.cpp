// The bet window's rivals and the race's runners, 52 × 45 on the green of the
// grass: the pet in profile with his running band, Hopscotch hopping on his one
// leg, Chubs bouncing, Spunky jogging and then sprinting.

#include "assets/generator/classmates.h"
#include "assets/generator/pet_figure.h"
#include "assets/generator/pictures.h"
#include "assets/generator/pixel_font.h"

namespace gen {
namespace {

constexpr int kW = 52, kH = 45;

// Airborne lifts the whole figure two pixels, from y 12.5 to 10.5, apart from what the pose itself
// changes.
QImage runner(double stride, bool airborne)
{
    Canvas c(kW, kH, kGrass);
    drawProfilePet(c, {25, airborne ? 10.5 : 12.5}, {.band = true, .stride = stride, .airborne = airborne});
    return c.opaque(kGrass);
}

QImage racePet(int frame)
{
    // Frames count from 1, as addFrames passes them, so default stands for frame 3.
    switch (frame) {
    case 1: return runner(-1, false);
    case 2: return runner(0.1, true);
    default: return runner(1, false);
    }
}

// Hopscotch: standing, squatting for the hop, then in the air.
QImage hopscotch(int frame)
{
    Canvas c(kW, kH, kGrass);
    switch (frame) {
    case 1: drawHopscotch(c, {25, 16}, 13, {}); break;
    // A larger y is lower on the canvas: the body sinks from 16 to 20 as the leg shortens to 10,
    // then rises to 13 for the hop.
    case 2: drawHopscotch(c, {25, 20}, 13, {.legLength = 10, .kneeOut = 4}); break;
    default: drawHopscotch(c, {27, 13}, 13, {.legLength = 14, .motionLines = true}); break;
    }
    return c.opaque(kGrass);
}

QImage chubs(int frame)
{
    Canvas c(kW, kH, kGrass);
    switch (frame) {
    // Frames 1 and 3 are mirrored steps at one height; between them the body drops two pixels and
    // squashes, and frame 4 rises three with a negative squash.
    case 1: drawChubs(c, {26, 26}, 1, {.step = -1}); break;
    case 2: drawChubs(c, {26, 28}, 1, {.squash = 1}); break;
    case 3: drawChubs(c, {26, 26}, 1, {.step = 1}); break;
    default: drawChubs(c, {26, 23}, 1, {.squash = -0.8}); break;
    }
    return c.opaque(kGrass);
}

QImage spunky(SpunkyPose pose, int bob = 0, bool alarm = false, bool dust = false)
{
    Canvas c(kW, kH, kGrass);
    // The dust is painted first, so the figure covers it wherever they overlap.
    if (dust)
        for (const auto& [x, y, r] : {std::tuple{5.0, 39.0, 3.5}, std::tuple{9.0, 36.0, 2.5}, std::tuple{3.0, 34.0, 2.0}})
            c.ellipse(x, y, r, r * 0.8, kLightGrey);
    // bob counts pixels upward, hence the subtraction: a bob of 1 moves the anchor from 43 to 42.
    drawSpunky(c, {12, 43.0 - bob}, 1, pose);
    if (alarm) drawText(c, 44, 2, "!", kPetYellow, Face::regular, 1);
    return c.opaque(kGrass);
}

QImage spunkyStanding() { return spunky({}); }

QImage spunkySprint(int frame)
{
    // Called for frames 2 to 4 only; default is frame 4, and frame 1 is the standing picture.
    switch (frame) {
    case 2: return spunky({.lean = 0.35, .stride = 0.2, .surprised = true}, 0, true);
    case 3: return spunky({.lean = 0.7, .stride = 1}, 1, false, true);
    default: return spunky({.lean = 1, .blurLegs = true}, 1, false, true);
    }
}

QImage spunkyJog(int frame)
{
    // Indexed by frame - 1, so frame must be 1 to 3; the middle one has no stride and rides a
    // pixel higher.
    static constexpr double kStride[] = {-0.6, 0, 0.6};
    return spunky({.lean = 0.15, .stride = kStride[frame - 1]}, frame == 2 ? 1 : 0);
}

}  // namespace

void addRacePictures(Pictures& p)
{
    p.layout["race_pet"] = [] { return runner(0.7, false); };
    p.layout["hopscotch"] = [] { return hopscotch(1); };
    p.layout["chubs"] = [] { return chubs(1); };
    p.layout["spunky"] = spunkyStanding;
    addFrames(p.runtime, "RaceQuibbo", 3, racePet);
    addFrames(p.runtime, "RaceEvil", 3, hopscotch);
    addFrames(p.runtime, "RaceEvila", 4, chubs);
    p.runtime["RaceEvilb1"] = spunkyStanding;
    // addFrames always starts at 1, which here is the standing picture, so these are registered by
    // hand.
    for (int i = 2; i <= 4; ++i) p.runtime["RaceEvilb" + std::to_string(i)] = [i] { return spunkySprint(i); };
    addFrames(p.runtime, "RaceEvilbr", 3, spunkyJog);
}

}  // namespace gen
