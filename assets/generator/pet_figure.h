#pragma once
// Quibbo, the pet: a white figure with a wide head, outlined in black, a narrow
// body and thin arms and legs. Every picture of him is drawn by these two
// functions (facing the viewer, or in profile facing right), so he looks the
// same in every window; only his size, pose, eyes and mouth change.

#include "assets/generator/canvas.h"
#include "assets/generator/palette.h"

#include <QPointF>

#include <optional>

namespace gen {

enum class PetEyes {
    blueYellow,  // blue with yellow centres: the device's pet
    yellowBlue,  // yellow with blue pupils
    square,      // square blue eyes (the icon)
    ink,         // black dots: the outline figure
    closed,      // asleep
    crosses,     // dead
    squeezed,    // straining or coughing
    wide,        // startled: big white eyes with small pupils
};

enum class PetMouth { smile, grin, chew, frown, oh, flat };

struct PetLook {
    PetEyes eyes = PetEyes::blueYellow;
    PetMouth mouth = PetMouth::smile;
    QRgb body = kWhite;
    QRgb line = kBlack;
    QRgb mouthColour = kMouth;
    bool blush = false;
};

// The sizes of a figure facing the viewer, in pixels.
struct FrontBuild {
    double headRx, headRy;  // the head's half width and height
    double bodyRx, bodyRy;  // the body's half width and height
    double bodyDrop;        // the body's centre below the head's centre
    double limb;            // the thickness of arms and legs, inside their outline
    double eyeGap;          // from the head's centre to each eye's centre
    double eyeDrop;         // the eyes' centre below the head's centre
    int eyeW, eyeH;
    double mouthDrop;
    int mouthW;
};

// The device's close-up (31 × 31), the runners' box (52 × 45), the icon.
FrontBuild closeUpBuild();
FrontBuild fullBuild();
FrontBuild smallBuild();
// The full figure grown by a factor (the after-school scene's larger pet).
FrontBuild grownBuild(double factor);

// Where the hands and feet are, relative to the head's centre; no feet: the
// body runs off the picture. Left is the viewer's left.
struct Limbs {
    QPointF leftHand{}, rightHand{};
    std::optional<QPointF> leftFoot{}, rightFoot{};
};

// The classic pose of each build: arms spread out.
Limbs spreadArms(const FrontBuild& b);

void drawFrontPet(Canvas& scene, QPointF head, const FrontBuild& b, const PetLook& look, const Limbs& limbs);

// Paints just the face (eyes, mouth, blush) on a head drawn elsewhere.
void drawFace(Canvas& scene, QPointF head, const FrontBuild& b, const PetLook& look);

// The pet in profile facing right, at the runners' size (head 26 wide). The
// stride runs from -1 (back leg far back) to 1; arms swing against the legs.
struct ProfileLook {
    PetLook face{};
    bool band = false;   // the runner's blue band over the eye
    bool cap = false;    // the school cap
    double stride = 0;   // legs: 0 standing, -1..1 running
    bool airborne = false;
    QRgb bandColour = kPetBlue;
};
void drawProfilePet(Canvas& scene, QPointF head, const ProfileLook& look);

}  // namespace gen
