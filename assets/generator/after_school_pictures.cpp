// Behind the school, 231 × 126 on cyan: the pet, Hopscotch and Spunky each
// with a smoking stick. In sixteen frames the pet tries it, coughs, turns
// green, sways and falls; the other two run off and leave him lying.

#include "assets/generator/classmates.h"
#include "assets/generator/pet_figure.h"
#include "assets/generator/pictures.h"

#include <cmath>

namespace gen {
namespace {

constexpr int kW = 231, kH = 126;
constexpr int kGroundY = 113;
constexpr double kPetGrow = 1.8;
constexpr QRgb kShadow = rgb(0, 205, 205);

void shadow(Canvas& c, double x, double rx) { c.ellipse(x, kGroundY + 2, rx, 3, kShadow); }

// A wisp of smoke rising from (x, y), swaying with the frame.
void wisp(Canvas& c, int x, int y, int frame, int height)
{
    // Skipping each fifth row breaks the line into puffs. The frame number shifts the sine by
    // three rows a frame, so the curve travels along the wisp, at most two pixels to either side.
    for (int i = 2; i < height; ++i) {
        if (i % 5 == 4) continue;
        const int dx = static_cast<int>(std::lround(2.2 * std::sin((i + frame * 3) * 0.45)));
        c.set(x + dx, y - i, i < height / 2 ? kSmokeDark : kSmoke);
    }
}

void ring(Canvas& c, double x, double y, double r)
{
    // The hole is punched by painting kClear, so the ring needs a canvas of its own; on the scene
    // that would erase the background. The copy takes only painted pixels, so what lies inside the
    // ring survives.
    Canvas o(kW, kH);
    o.ellipse(x, y, r, r * 0.7, kSmoke);
    o.ellipse(x, y, r - 2, r * 0.7 - 2, kClear);
    c.draw(o, 0, 0);
}

void stickOnGround(Canvas& c, int x, int frame)
{
    c.rect(x, kGroundY, 7, 2, kWhite);
    c.rect(x + 7, kGroundY, 1, 2, kFire);
    wisp(c, x + 7, kGroundY, frame, 14);
}

struct PetState {
    PetLook look{};
    double sway = 0;
    bool handToMouth = false;
    bool lying = false;
    bool holdsStick = true;
};

void pet(Canvas& c, const PetState& s, int frame)
{
    const FrontBuild b = grownBuild(kPetGrow);
    Limbs limbs = spreadArms(b);
    limbs.leftHand = {-b.headRx + 2, b.bodyDrop + 3};
    limbs.rightHand = s.handToMouth ? QPointF{b.mouthW * 0.5 + 3, b.mouthDrop + 3} : QPointF{b.headRx - 1, b.bodyDrop - 2};
    const double footY = b.bodyDrop + b.bodyRy + b.limb * 2.6;
    limbs.leftFoot = QPointF{-b.bodyRx - 3, footY};
    limbs.rightFoot = QPointF{b.bodyRx + 3, footY};
    if (s.lying) {
        // Laid out on his back along the ground, head to the right.
        Canvas fig(80, 80);
        // Drawn upright first, then turned clockwise: the head at (40, 20) lands on (59, 40),
        // which is column 134 of the scene.
        drawFrontPet(fig, {40, 20}, b, s.look, limbs);
        const Canvas flat = fig.rotatedRight();
        // Finds the lowest painted row, so that the body rests on row kGroundY + 1 whatever his
        // look does to the silhouette.
        int bottom = 0;
        for (int y = 0; y < flat.height(); ++y)
            for (int x = 0; x < flat.width(); ++x)
                if (flat.painted(x, y)) bottom = y;
        c.ellipse(115, kGroundY + 1, 40, 3, kShadow);
        c.draw(flat, 115 - 40, kGroundY + 1 - bottom);
        return;
    }
    // Worked upwards from the ground, so the feet end 2.5 above kGroundY for any build. Swaying
    // moves the whole figure while the shadow stays at 115.
    const QPointF head(115 + s.sway, kGroundY - footY - 2.5);
    shadow(c, 115, 24);
    drawFrontPet(c, head, b, s.look, limbs);
    if (!s.holdsStick) return;
    const QPointF hand = head + limbs.rightHand;
    const int sx = static_cast<int>(hand.x()) + (s.handToMouth ? -1 : 2), sy = static_cast<int>(hand.y()) - 2;
    c.rect(sx, sy, 8, 2, kWhite);
    c.frame(sx - 1, sy - 1, 10, 4, kBlack);
    c.rect(sx, sy, 8, 2, kWhite);
    // Comes after the frame, because the ember takes the place of its right edge.
    c.rect(sx + 8, sy, 1, 2, kFire);
    if (!s.handToMouth) wisp(c, sx + 8, sy, frame, 22);
}

void hopscotch(Canvas& c, double x, bool smoking, int frame, bool shocked)
{
    shadow(c, x + 2, 10);
    // The hip at 52 + 20 - 1 = 71 plus a leg of 42 puts his foot on 113, which is kGroundY.
    drawHopscotch(c, {x, 52}, 20, {.legLength = 42, .motionLines = !smoking && !shocked, .smoking = smoking});
    // Tied to the numbers in drawHopscotch: for x 45 the ember is in column 45 + 7 + 16 = 68, so
    // the smoke starts beside it at 69. Change both together.
    if (smoking) wisp(c, static_cast<int>(x) + 24, 60, frame, 24);  // from the ember of his stick
}

void spunky(Canvas& c, double x, SpunkyPose pose, int frame)
{
    shadow(c, x + 26, 26);
    drawSpunky(c, {x, kGroundY + 1.0}, 1.8, pose);
    // Tied to drawSpunky in the same way: for x 158 the ember is in column 214 from row 88 down,
    // and the smoke starts at 215.
    if (pose.smoking) wisp(c, static_cast<int>(x) + 57, 88, frame, 22);  // from the ember of his stick
}

QImage scene(int frame)
{
    Canvas c(kW, kH, kCyan);
    const bool fled = frame >= 15;
    const bool shocked = frame == 14;
    // Up to frame 13 the two smoke, at 14 they are startled, at 15 they stand further out to
    // either side, and from 16 neither is drawn.
    if (!fled) {
        hopscotch(c, 45, !shocked, frame, shocked);
        spunky(c, 158, {.surprised = shocked, .smoking = !shocked}, frame);
    } else if (frame == 15) {
        hopscotch(c, 18, false, frame, false);
        spunky(c, 184, {.lean = 1, .stride = 1}, frame);
    }
    if (frame == 7) {
        ring(c, 70, 40, 7);
        ring(c, 200, 52, 8);
    }
    PetState s;
    const PetLook sick{.eyes = PetEyes::closed, .mouth = PetMouth::frown, .body = kSick};
    // Frames without a case, such as 0 to 3 and 7, keep the defaults: standing, with the stick
    // held at his side.
    switch (frame) {
    case 4: s.handToMouth = true; break;
    case 5: s.handToMouth = true; s.look = {.eyes = PetEyes::closed, .mouth = PetMouth::chew, .blush = true}; break;
    case 6: s.look = {.eyes = PetEyes::squeezed, .mouth = PetMouth::oh}; break;
    case 8: s.handToMouth = true; s.look = {.eyes = PetEyes::closed, .mouth = PetMouth::chew, .body = kSick}; break;
    case 9: s.look = {.eyes = PetEyes::squeezed, .mouth = PetMouth::oh, .body = kSick}; break;
    case 10: s.look = sick; s.sway = -3; break;
    case 11: s.look = sick; s.sway = 3; break;
    case 12: s.look = sick; s.sway = -5; s.holdsStick = false; break;
    default: break;
    }
    if (frame >= 13) {
        s.lying = true;
        s.look = {.eyes = PetEyes::crosses, .mouth = PetMouth::frown, .body = kSick};
    }
    // Drawn over the other two and the smoke rings; the puffs below follow so that they can cover
    // him.
    pet(c, s, frame);
    if (frame == 5 || frame == 8) c.ellipse(132, 30, 7, 5, kSmoke);
    if (frame == 6 || frame == 9) {
        c.ellipse(136, 44, 6, 4, kSmoke);
        c.ellipse(146, 38, 4, 3, kSmoke);
        c.rect(100, 30, 1, 4, kBlack);
        c.rect(97, 32, 1, 3, kBlack);
    }
    // Matches the poses: the pet lets go at frame 12 and the others at 14, so no stick is both
    // held and on the ground.
    if (frame >= 12) stickOnGround(c, 150, frame);
    if (frame >= 14) {
        stickOnGround(c, 58, frame);
        stickOnGround(c, 196, frame);
    }
    return c.opaque(kCyan);
}

}  // namespace

void addAfterSchoolPictures(Pictures& p)
{
    p.layout["after_school"] = [] { return scene(0); };
    addFrames(p.runtime, "Smokin", 16, scene);
}

}  // namespace gen
