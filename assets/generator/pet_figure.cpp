/*
 * Draws the pet from ellipses and thick lines, working from the back of the picture to the front.
 * A front figure combines a FrontBuild, which gives the sizes, with Limbs, which place hands and
 * feet relative to the head; legs, arms, body and head follow in that order, and the face goes on
 * last. Limbs, body and head are outlined one by one, so a later part covers the lines of an
 * earlier one. The profile figure has fixed sizes and shares the part, limb and eye helpers.
 * Nothing is remembered between calls: the result is what lands on the caller's canvas.
 */
#include "assets/generator/pet_figure.h"

#include <algorithm>
#include <cmath>

namespace gen {
namespace {

// Floor, not a plain cast, so that steps stay even across zero: -0.5 becomes -1, where a cast
// would give 0 and bunch two pixels together at the edge.
int px(double v) { return static_cast<int>(std::floor(v)); }

// Draws one part on a layer of its own, rings it with the outline colour and
// lays it on the scene, so each part of the body is edged where it overlaps.
template <typename Paint>
void part(Canvas& scene, QRgb line, Paint paint)
{
    // As large as the scene, so the paint callback can use scene coordinates and the layer goes
    // down at 0, 0. Outlining the scene itself would not edge this part where it crosses others.
    Canvas layer(scene.width(), scene.height());
    paint(layer);
    layer.outline(line);
    scene.draw(layer, 0, 0);
}

// The width is a full thickness but the end is a radius, which makes hands and feet stand out: a
// 2.2 thick arm with an end of 2.09 finishes in a blob about 4.2 wide, slightly flattened.
void limb(Canvas& c, QPointF from, QPointF to, double width, QRgb colour, double end)
{
    c.thickLine(from.x(), from.y(), to.x(), to.y(), width, colour);
    c.ellipse(to.x(), to.y(), end, end * 0.85, colour);
}

// Fills the box of w by h pixels whose top left corner is x0, y0. The head must be painted
// already, because rounded eyes get their corners back in the body colour. The leftEye flag
// matters only to the squeezed eyes, which mirror each other.
void drawEye(Canvas& c, int x0, int y0, int w, int h, const PetLook& look, bool leftEye)
{
    const int x1 = x0 + w - 1, y1 = y0 + h - 1;
    const auto cutCorners = [&] {
        // A 3 × 3 eye would lose so much that only a plus remained, so small eyes stay square.
        if (w < 4 || h < 4) return;
        c.set(x0, y0, look.body);
        c.set(x1, y0, look.body);
        c.set(x0, y1, look.body);
        c.set(x1, y1, look.body);
    };
    switch (look.eyes) {
    case PetEyes::blueYellow:
        c.rect(x0, y0, w, h, kPetBlue);
        cutCorners();
        // Small eyes keep a one pixel rim where there is room: 4 × 5 gets a 2 × 2 centre at offset
        // 1, 1, and 3 × 3 gets a single pixel. Wider eyes are cut in thirds, so 6 × 8 gets a
        // centre of 2 × 4.
        if (w <= 4) {
            c.rect(x0 + (w > 3 ? 1 : w / 2), y0 + (h > 3 ? 1 : h / 2), w > 3 ? w - 2 : 1, h > 4 ? h - 3 : 1, kPetYellow);
        } else {
            c.rect(x0 + w / 3, y0 + h / 3, w - 2 * (w / 3), h - 2 * (h / 3), kPetYellow);
            c.set(x0 + 1, y0 + 1, kWhite);
        }
        break;
    case PetEyes::yellowBlue:
        c.rect(x0, y0, w, h, kPetYellow);
        cutCorners();
        // Two pixels centre in an even width only after a step back: with w 4 the pupil fills
        // columns 1 and 2.
        c.rect(x0 + w / 2 - (w > 3 ? 1 : 0), y0 + h / 2 - (h > 4 ? 1 : 0), w > 3 ? 2 : 1, h > 4 ? 2 : 1, kPetBlue);
        break;
    case PetEyes::square:
        c.rect(x0, y0, w, h, kPetBlue);
        c.set(x0, y0, kWhite);
        break;
    case PetEyes::ink:
        c.rect(x0, y0, w, h, look.line);
        cutCorners();
        break;
    case PetEyes::closed:
        // The ends sit one row above the bar, so the lid sags like a sleeping eye.
        c.rect(x0 + 1, y0 + h / 2 + 1, w - 2, 1, look.line);
        c.set(x0, y0 + h / 2, look.line);
        c.set(x1, y0 + h / 2, look.line);
        break;
    case PetEyes::crosses: {
        // The cross needs a square for its diagonals to meet the corners, so the shorter side sets
        // its size and the rest is split around it.
        const int s = std::min(w, h);
        const int ox = x0 + (w - s) / 2, oy = y0 + (h - s) / 2;
        for (int i = 0; i < s; ++i) {
            c.set(ox + i, oy + i, look.line);
            c.set(ox + s - 1 - i, oy + i, look.line);
        }
        break;
    }
    case PetEyes::squeezed: {
        const int mid = y0 + h / 2;
        for (int i = 0; i < w; ++i) {
            // t is the distance from the point of the wedge. For a left eye of 4 × 5 it runs 3, 2,
            // 1, 0 and dy runs 2, 1, 0, 0, so the two strokes close towards the nose. The max()
            // below keeps a one pixel wide eye from dividing by zero.
            const int t = leftEye ? w - 1 - i : i;  // '>' then '<'
            const int dy = t * (h / 2) / std::max(1, w - 1);
            c.set(x0 + i, mid - dy, look.line);
            c.set(x0 + i, mid + dy, look.line);
        }
        break;
    }
    case PetEyes::wide:
        c.rect(x0, y0, w, h, look.line);
        cutCorners();
        c.rect(x0 + 1, y0 + 1, w - 2, h - 2, kWhite);
        c.set(x0 + w / 2, y0 + h / 2, look.line);
        break;
    }
}

void drawMouth(Canvas& c, int cx, int y, int w, const PetLook& look)
{
    // An odd width centres on cx: 7 spans cx - 3 to cx + 3. An even one reaches a pixel further
    // left: 8 spans cx - 4 to cx + 3.
    const int x0 = cx - w / 2, x1 = x0 + w - 1;
    const QRgb m = look.mouthColour;
    switch (look.mouth) {
    case PetMouth::smile:
        c.set(x0, y, m);
        c.set(x1, y, m);
        c.rect(x0 + 1, y + 1, w - 2, 1, m);
        break;
    case PetMouth::grin:
        c.rect(x0, y, w, 1, m);
        c.rect(x0 + 1, y + 1, w - 2, 1, m);
        // The small build's mouth is 5 wide and stops at two rows; a third row would be a lone
        // pixel.
        if (w > 5) c.rect(x0 + 2, y + 2, w - 4, 1, m);
        if (w > 5) c.set(cx, y + 1, kBlush);
        break;
    case PetMouth::chew:
        for (int x = x0; x <= x1; ++x) c.set(x, y + ((x - x0) % 2), m);
        break;
    case PetMouth::frown:
        c.rect(x0 + 1, y, w - 2, 1, m);
        c.set(x0, y + 1, m);
        c.set(x1, y + 1, m);
        break;
    case PetMouth::oh:
        // This mouth keeps its size whatever w is, except that wider faces get a bulge in the
        // middle row.
        c.rect(cx - 1, y, 2, 3, m);
        if (w > 5) { c.rect(cx - 2, y + 1, 4, 1, m); }
        break;
    case PetMouth::flat:
        c.rect(x0 + 1, y + 1, w - 2, 1, m);
        break;
    }
}

}  // namespace

FrontBuild closeUpBuild()
{
    // With the head at 9.5 in a picture 31 high, the body's bottom falls at 9.5 + 17.5 + 11 = 38,
    // so it runs off the edge and feet would not show.
    return {.headRx = 11.5, .headRy = 8, .bodyRx = 4.6, .bodyRy = 11, .bodyDrop = 17.5, .limb = 2.2,
            .eyeGap = 5, .eyeDrop = -1, .eyeW = 4, .eyeH = 5, .mouthDrop = 3.5, .mouthW = 7};
}

FrontBuild fullBuild()
{
    return {.headRx = 14.5, .headRy = 9.5, .bodyRx = 4.6, .bodyRy = 7.5, .bodyDrop = 15.5, .limb = 2.2,
            .eyeGap = 6, .eyeDrop = -1.5, .eyeW = 4, .eyeH = 5, .mouthDrop = 4, .mouthW = 8};
}

FrontBuild smallBuild()
{
    return {.headRx = 9.5, .headRy = 6.5, .bodyRx = 3.4, .bodyRy = 5, .bodyDrop = 10.5, .limb = 1.6,
            .eyeGap = 4, .eyeDrop = -1, .eyeW = 3, .eyeH = 3, .mouthDrop = 3, .mouthW = 5};
}

FrontBuild grownBuild(double f)
{
    // Starts from the full build and scales the measures held as doubles in one loop; the
    // whole-pixel sizes are rounded one by one below. A factor of 1.5 turns the 4 × 5 eye into 6 ×
    // 8 and the mouth from 8 to 12.
    FrontBuild b = fullBuild();
    for (double* v : {&b.headRx, &b.headRy, &b.bodyRx, &b.bodyRy, &b.bodyDrop, &b.eyeGap, &b.eyeDrop, &b.mouthDrop}) *v *= f;
    // Rounds to half pixels: 2.2 × 1.5 = 3.3 becomes 3.5.
    b.limb = std::round(b.limb * f * 2) / 2;
    b.eyeW = static_cast<int>(std::lround(b.eyeW * f));
    b.eyeH = static_cast<int>(std::lround(b.eyeH * f));
    b.mouthW = static_cast<int>(std::lround(b.mouthW * f));
    return b;
}

Limbs spreadArms(const FrontBuild& b)
{
    // Hands end 1.5 beyond the side of the head, so they show beside it. For the full build that
    // is 16 out and 8 below the head's centre, about 4 higher than the shoulders, so the arms
    // slope upwards.
    const double reach = b.headRx + 1.5;
    const double handY = b.bodyDrop - b.bodyRy * 0.55 - std::min(5.0, b.bodyRy * 0.45);
    const double footY = b.bodyDrop + b.bodyRy + b.limb * 2.6;
    return {.leftHand = {-reach, handY},
            .rightHand = {reach, handY},
            .leftFoot = QPointF{-b.bodyRx - 2, footY},
            .rightFoot = QPointF{b.bodyRx + 2, footY}};
}

void drawFace(Canvas& scene, QPointF head, const FrontBuild& b, const PetLook& look)
{
    for (int side : {-1, 1}) {
        const double ex = head.x() + side * b.eyeGap, ey = head.y() + b.eyeDrop;
        // The half added before flooring rounds the box's corner to the nearest pixel. With the
        // full build and the head at 26, 12, the eye centres are 20 and 32 and the boxes begin at
        // columns 18 and 30.
        drawEye(scene, px(ex - b.eyeW / 2.0 + 0.5), px(ey - b.eyeH / 2.0 + 0.5), b.eyeW, b.eyeH, look, side < 0);
        // The blush lies under the outer corner of each eye, away from the mouth.
        if (look.blush) scene.rect(px(ex + side * (b.eyeW / 2.0 + 1)) - 1, px(ey + b.eyeH / 2.0 + 1), 2, 1, kBlush);
    }
    drawMouth(scene, px(head.x()), px(head.y() + b.mouthDrop), b.mouthW, look);
}

void drawFrontPet(Canvas& scene, QPointF head, const FrontBuild& b, const PetLook& look, const Limbs& limbs)
{
    const QPointF bodyCentre = head + QPointF(0, b.bodyDrop);
    // Plain variables, not structured bindings: lambdas capture those only from Clang 16.
    for (const auto& footAndSide : {std::pair{limbs.leftFoot, -1}, std::pair{limbs.rightFoot, 1}}) {
        const auto foot = footAndSide.first;
        const int side = footAndSide.second;
        // An empty foot leaves out the whole leg.
        if (!foot) continue;
        // Hips, like the shoulders below, lie inside the body's ellipse, so the body drawn later
        // hides the joints and the limbs seem to grow out of it.
        const QPointF hip = bodyCentre + QPointF(side * b.bodyRx * 0.45, b.bodyRy * 0.7);
        part(scene, look.line, [&](Canvas& c) { limb(c, hip, head + *foot, b.limb, look.body, b.limb * 1.1); });
    }
    for (const auto& handAndSide : {std::pair{limbs.leftHand, -1}, std::pair{limbs.rightHand, 1}}) {
        const QPointF hand = handAndSide.first;
        const int side = handAndSide.second;
        const QPointF shoulder = bodyCentre + QPointF(side * b.bodyRx * 0.5, -b.bodyRy * 0.45);
        part(scene, look.line, [&](Canvas& c) { limb(c, shoulder, head + hand, b.limb, look.body, b.limb * 0.95); });
    }
    part(scene, look.line, [&](Canvas& c) { c.ellipse(bodyCentre.x(), bodyCentre.y(), b.bodyRx, b.bodyRy, look.body); });
    part(scene, look.line, [&](Canvas& c) { c.ellipse(head.x(), head.y(), b.headRx, b.headRy, look.body); });
    drawFace(scene, head, b, look);
}

void drawProfilePet(Canvas& scene, QPointF head, const ProfileLook& look)
{
    const QRgb line = look.face.line, white = look.face.body;
    const double s = look.stride;
    // Hip and shoulder hang from the head at fixed distances, so moving the head moves the whole
    // figure.
    const QPointF hip = head + QPointF(-1, 20);
    const QPointF shoulder = head + QPointF(0, 12);
    const double lift = look.airborne ? -2 : 0;
    // Far leg and arm first, in the shade of the body.
    const auto leg = [&](double phase, QRgb colour) {
        // At phase 1 the knee is 4.5 ahead of the hip and the foot 2.5 further. At -1 the foot
        // trails 4 behind the knee and lies 2 pixels higher than the front one, as if pushing off.
        // In the air the lift raises knee and foot together while the hip stays.
        const QPointF knee = hip + QPointF(3 * phase + 1.5, 5 + lift);
        const QPointF foot = knee + QPointF(phase > 0 ? 2 * phase + 0.5 : 4 * phase, 5 - std::abs(phase) * (phase < 0 ? 3 : 1));
        part(scene, line, [&](Canvas& c) {
            c.thickLine(hip.x(), hip.y(), knee.x(), knee.y(), 2.2, colour);
            c.thickLine(knee.x(), knee.y(), foot.x(), foot.y(), 2.2, colour);
            c.ellipse(foot.x() + 1.2, foot.y() + 0.3, 2.4, 1.5, colour);
        });
    };
    const auto arm = [&](double phase, QRgb colour) {
        // A swinging hand also rises: straight down it is 6 below the shoulder, at full swing 4.
        const QPointF hand = shoulder + QPointF(6 * phase, 6 - std::abs(phase) * 2);
        part(scene, line, [&](Canvas& c) { limb(c, shoulder, hand, 2.2, colour, 2.0); });
    };
    leg(-s, kPetShade);
    arm(s, kPetShade);
    part(scene, line, [&](Canvas& c) { c.ellipse(head.x() - 1, head.y() + 15.5, 4.6, 7, white); });
    leg(s, white);
    // The head: wide and round, a little flatter at the back.
    part(scene, line, [&](Canvas& c) { c.ellipse(head.x(), head.y(), 12.5, 9.5, white); });
    if (look.band) {
        // The band ties at the back of the head; its ends fly out behind him.
        Canvas band(scene.width(), scene.height());
        // Recolours only pixels in the body colour, so the band follows the head's curve and
        // leaves its outline alone. This has to come before the eye, which is painted on top of
        // the band.
        for (int y = px(head.y() - 4); y <= px(head.y()); ++y)
            for (int x = px(head.x() - 13); x <= px(head.x() + 13); ++x)
                if (scene.at(x, y) == white) band.set(x, y, look.bandColour);
        const double flap = look.airborne ? -1.5 : s;
        band.thickLine(head.x() - 12, head.y() - 2, head.x() - 18, head.y() - 4 + flap * 1.5, 1.6, look.bandColour);
        band.thickLine(head.x() - 12, head.y() - 1, head.x() - 17, head.y() + 2 + flap, 1.6, look.bandColour);
        // Keeps only the band's pixels outside the head, so the loose ends get an outline but no
        // line is drawn across the face. The band itself then goes over them and closes the join.
        Canvas tails(scene.width(), scene.height());
        for (int y = 0; y < scene.height(); ++y)
            for (int x = 0; x < scene.width(); ++x)
                if (band.painted(x, y) && scene.at(x, y) != white && scene.at(x, y) != line) tails.set(x, y, look.bandColour);
        tails.outline(line);
        scene.draw(tails, 0, 0);
        scene.draw(band, 0, 0);
    }
    if (look.cap) {
        part(scene, line, [&](Canvas& c) {
            for (int y = px(head.y() - 10); y <= px(head.y() - 3); ++y)
                for (int x = px(head.x() - 12); x <= px(head.x() + 12); ++x) {
                    // The dome is the upper part of an ellipse centred 2 above the head's centre;
                    // the loop stops 3 above that centre, which gives it a flat lower edge.
                    const double dx = (x + 0.5 - head.x()) / 12.0, dy = (y + 0.5 - head.y() + 2) / 8.5;
                    if (dx * dx + dy * dy <= 1.0) c.set(x, y, look.bandColour);
                }
            // The peak reaches to 15 ahead of the head's centre, past the head's 12.5, and shares
            // the dome's outline because both are on one layer.
            c.rect(px(head.x() + 4), px(head.y() - 4), 12, 2, look.bandColour);
        });
        // Set on the scene after the cap is outlined, so the button gets no ring of its own.
        scene.set(px(head.x()), px(head.y() - 10), kWhite);
    }
    // The eye looks ahead, at the front of the head.
    const int ex = px(head.x() + 5), ey = px(head.y() - 3);
    PetLook face = look.face;
    if (look.band) {
        // With the band on, this small eye replaces whichever eyes the look asks for; its pupil
        // fills the front half.
        scene.rect(ex, ey, 4, 3, kWhite);
        scene.rect(ex + 2, ey, 2, 3, line);
    } else if (face.eyes == PetEyes::closed || face.eyes == PetEyes::crosses || face.eyes == PetEyes::squeezed ||
               face.eyes == PetEyes::ink) {
        drawEye(scene, ex, ey - 1, 4, 4, face, false);
    } else {
        drawEye(scene, ex, ey - 1, 4, 5, face, false);
    }
    const int mx = px(head.x() + 8), my = px(head.y() + 3);
    switch (face.mouth) {
    case PetMouth::grin:
        scene.rect(mx - 2, my, 6, 1, face.mouthColour);
        scene.rect(mx - 1, my + 1, 4, 1, face.mouthColour);
        break;
    case PetMouth::oh:
        scene.rect(mx, my, 2, 3, face.mouthColour);
        break;
    case PetMouth::frown:
        scene.rect(mx - 1, my + 1, 4, 1, face.mouthColour);
        scene.set(mx - 2, my + 2, face.mouthColour);
        break;
    // Smile, chew and flat all become this same upturned line in profile.
    default:
        scene.set(mx - 2, my, face.mouthColour);
        scene.rect(mx - 1, my + 1, 4, 1, face.mouthColour);
        scene.set(mx + 3, my, face.mouthColour);
        break;
    }
    // Last, so it passes in front of the body, and with the opposite sign to the near leg.
    arm(-s, white);
}

}  // namespace gen
