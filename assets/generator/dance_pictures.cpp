// The dance poses, 52 × 45: the pet in black outline on white, one pose each.
// Left and right are the viewer's, so "Left Foot Up" lifts the foot the
// player sees on the left.

#include "assets/generator/outline_pet.h"
#include "assets/generator/pictures.h"

namespace gen {

PetLook outlineLook()
{
    return {.eyes = PetEyes::ink, .mouth = PetMouth::smile, .mouthColour = kBlack};
}

Canvas outlinePet(const Limbs& limbs, QPointF head)
{
    Canvas c(kOutlineW, kOutlineH);
    drawFrontPet(c, head, fullBuild(), outlineLook(), limbs);
    return c;
}

Canvas outlinePet() { return outlinePet(spreadArms(fullBuild())); }

namespace {

QImage pose(Limbs limbs, QPointF head = kOutlineHead)
{
    return outlinePet(limbs, head).opaque(kWhite);
}

Limbs normal() { return spreadArms(fullBuild()); }

QImage leftHandOut()
{
    Limbs l = normal();
    l.leftHand = {-19, 10};
    l.rightHand = {8, 24};
    return pose(l);
}

QImage rightThumbUp()
{
    Limbs l = normal();
    l.leftHand = {-8, 24};
    l.rightHand = {15, -2};
    // The thumb stands up out of the fist, behind its outline.
    Canvas c(kOutlineW, kOutlineH);
    c.rect(41, 3, 2, 5, kWhite);
    c.outline(kBlack);
    c.draw(outlinePet(l), 0, 0);
    return c.opaque(kWhite);
}

QImage footUp(bool left, bool right)
{
    Limbs l = normal();
    const bool both = left && right;
    QPointF head = kOutlineHead;
    if (both) {
        head += QPointF(0, -3);
        l.leftHand = {-17, -4};
        l.rightHand = {17, -4};
    }
    if (left) l.leftFoot = QPointF{-13, both ? 25.0 : 22.0};
    if (right) l.rightFoot = QPointF{13, both ? 25.0 : 22.0};
    return pose(l, head);
}

}  // namespace

void addDancePictures(Pictures& p)
{
    p.layout["outline_pet"] = [] { return outlinePet().opaque(kWhite); };
    p.runtime["BWQuibbo"] = [] { return outlinePet().opaque(kWhite); };
    p.runtime["QDLO"] = leftHandOut;
    p.runtime["QDRTU"] = rightThumbUp;
    p.runtime["QDLFU"] = [] { return footUp(true, false); };
    p.runtime["QDRFU"] = [] { return footUp(false, true); };
    p.runtime["QDLRFU"] = [] { return footUp(true, true); };
}

}  // namespace gen
