/*
 * Draws the characters back to front, so the order of the calls decides what covers what. Outlined
 * shapes go through part, which gives each its own layer, while thin limbs, mouths and pupils are
 * painted straight onto the scene. Hopscotch scales with a radius, Chubs and Spunky with a factor,
 * and lower limits in pixels keep small features visible; the teacher and the bully have one fixed
 * size, measured up from the feet.
 */
#include "assets/generator/classmates.h"

#include "assets/generator/palette.h"

#include <cmath>

namespace gen {
namespace {

// Runs paint on an empty layer as large as the scene, so the drawing code can use scene
// coordinates. The outline follows the union of what one call paints: shapes in the same call
// merge without a seam, shapes in separate calls each get their own edge.
template <typename Paint>
void part(Canvas& scene, Paint paint)
{
    Canvas layer(scene.width(), scene.height());
    paint(layer);
    layer.outline(kBlack);
    scene.draw(layer, 0, 0);
}

// Floor instead of a plain cast, which would turn -0.5 into 0 and shift what lies left of or above
// the canvas.
int px(double v) { return static_cast<int>(std::floor(v)); }

// Shades the lower right of an area painted in `base`, as if lit from the upper left.
void shadeLowerRight(Canvas& c, QRgb base, QRgb shade, int depth)
{
    // With depth 3, pixel (10, 10) is shaded when (13, 13) is unpainted. This has to run before
    // the layer is outlined, since outline pixels count as painted and would narrow the band.
    const Canvas before = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (before.at(x, y) == base && !before.painted(x + depth, y + depth)) c.set(x, y, shade);
}

// A stick held in the mouth, pointing away from the face; its ember at the end.
void smokingStick(Canvas& c, int x, int y, int length)
{
    c.rect(x, y, length, 2, kWhite);
    c.frame(x - 1, y - 1, length + 2, 4, kBlack);
    c.rect(x, y, length, 2, kWhite);
    c.rect(x + length, y, 1, 2, kFire);
}

}  // namespace

void drawHopscotch(Canvas& c, QPointF face, double r, const HopscotchPose& pose)
{
    // The hip sits one pixel inside the face's lower edge, so the face, painted later, covers the
    // joint.
    const QPointF hip = face + QPointF(0, r - 1);
    const QPointF foot = hip + QPointF(0, pose.legLength);
    const QPointF knee = (hip + foot) / 2 + QPointF(-pose.kneeOut, 0);
    // The one thin leg, and his shoe.
    c.thickLine(hip.x(), hip.y(), knee.x(), knee.y(), 1.5, kBlack);
    c.thickLine(knee.x(), knee.y(), foot.x(), foot.y(), 1.5, kBlack);
    part(c, [&](Canvas& l) { l.ellipse(foot.x() + 2, foot.y() - 0.5, 3.5, 1.8, kShadesRed); });
    if (pose.motionLines)
        for (int i = 0; i < 3; ++i) c.rect(px(foot.x()) - 3 + i * 3, px(foot.y()) + 3, 2, 1, kLightGrey);
    part(c, [&](Canvas& l) {
        l.ellipse(face.x(), face.y(), r, r, kHopYellow);
        shadeLowerRight(l, kHopYellow, kHopShade, std::max(2, px(r / 4)));
    });
    // Red sunglasses: two lenses on a black frame.
    const double lw = r * 0.52, lh = r * 0.42, ly = face.y() - r * 0.28;
    // The lenses reach 0.52 r from centres only 0.47 r out, so they overlap in the middle and the
    // right one's outline parts them.
    for (int side : {-1, 1}) {
        const double lx = face.x() + side * r * 0.47;
        part(c, [&](Canvas& l) { l.ellipse(lx, ly, lw, lh, kShadesRed); });
        c.set(px(lx - lw * 0.4), px(ly - lh * 0.35), kShadesShine);
        c.set(px(lx - lw * 0.4) + 1, px(ly - lh * 0.35), kShadesShine);
    }
    c.rect(px(face.x() - 1), px(ly - lh * 0.4), 2, 1, kBlack);
    // Buck teeth under a short mouth.
    const int my = px(face.y() + r * 0.42);
    const int mw = std::max(5, px(r * 0.7));
    c.rect(px(face.x()) - mw / 2, my, mw, 1, kBlack);
    if (pose.smoking) {
        smokingStick(c, px(face.x()) + mw / 2, my, px(r * 0.8));
        return;
    }
    const int tw = std::max(2, px(r * 0.2)), th = std::max(3, px(r * 0.3));
    for (int side : {-1, 1}) {
        const int tx = side < 0 ? px(face.x()) - tw : px(face.x());
        c.rect(tx, my + 1, tw, th, kWhite);
        c.frame(tx - (side < 0 ? 1 : 0), my + 1, tw + 1, th + 1, kBlack);
        c.rect(tx, my + 1, tw, th, kWhite);
    }
    // The edges follow the white fill, which would cover them. The gap is cut from the left
    // tooth's inner column, just left of the face's centre.
    c.rect(px(face.x()) - tw - 1, my + 1 + th, 2 * tw + 2, 1, kBlack);
    c.rect(px(face.x()) - tw - 1, my + 1, 1, th, kBlack);
    c.rect(px(face.x()) + tw, my + 1, 1, th, kBlack);
    c.rect(px(face.x()) - 1, my + 1, 1, th, kBlack);
    c.rect(px(face.x()), my + 1, 1, th, kWhite);
}

void drawChubs(Canvas& c, QPointF centre, double s, const ChubsPose& pose)
{
    // Squash flattens him about his centre: at squash 1 and scale 1 the radii go from 17 and 13 to
    // 20.06 and 10.4, and the feet rise with the bottom edge.
    const double rx = 17 * s * (1 + 0.18 * pose.squash), ry = 13 * s * (1 - 0.2 * pose.squash);
    const double bottom = centre.y() + ry;
    // Stubby feet, one forward.
    for (int side : {-1, 1}) {
        // The foot on the side of step's sign moves 2 to the right and the other 1 to the left; at
        // 0 both stay put.
        const double fx = centre.x() + side * rx * 0.5 + (pose.step * side > 0 ? 2 : (pose.step ? -1 : 0));
        part(c, [&](Canvas& l) { l.ellipse(fx, bottom, 4 * s, 2.5 * s, kChubsShade); });
    }
    part(c, [&](Canvas& l) {
        // Body and lumps share one layer, so a single outline runs round them all.
        l.ellipse(centre.x(), centre.y(), rx, ry, kChubsBlue);
        // Lumps that make him a blob rather than a ball.
        l.ellipse(centre.x() - rx * 0.55, centre.y() - ry * 0.55, rx * 0.45, ry * 0.5, kChubsBlue);
        l.ellipse(centre.x() + rx * 0.5, centre.y() - ry * 0.6, rx * 0.4, ry * 0.45, kChubsBlue);
        l.ellipse(centre.x() + rx * 0.75, centre.y() + ry * 0.35, rx * 0.35, ry * 0.45, kChubsBlue);
        shadeLowerRight(l, kChubsBlue, kChubsShade, std::max(2, px(3 * s)));
    });
    // Big yellow eyes with black pupils, looking ahead (right).
    for (int side : {-1, 1}) {
        const double ex = centre.x() + side * rx * 0.38, ey = centre.y() - ry * 0.4;
        part(c, [&](Canvas& l) { l.ellipse(ex, ey, 4.6 * s, 5 * s, kPetYellow); });
        c.rect(px(ex + 0.8 * s), px(ey - 0.5 * s), std::max(2, px(2.2 * s)), std::max(2, px(3 * s)), kBlack);
    }
    part(c, [&](Canvas& l) { l.ellipse(centre.x() + 0.5, centre.y() + ry * 0.08, 3.2 * s, 2.8 * s, kNoseRed); });
    c.set(px(centre.x() - 0.8 * s), px(centre.y() - 0.5 * s + ry * 0.08), kShadesShine);
    // A wide mouth full of large teeth.
    const int mw = px(rx * 1.1), mx = px(centre.x()) - mw / 2, my = px(centre.y() + ry * 0.38);
    const int th = std::max(3, px(4 * s));
    c.rect(mx, my, mw, th + 2, kBlack);
    // Teeth are 3 wide with a black column between, and the condition drops a tooth that would not
    // fit: a mouth of 17 gets four.
    for (int x = mx + 1; x + 2 < mx + mw; x += 4) c.rect(x, my + 1, 3, th, kWhite);
}

void drawSpunky(Canvas& c, QPointF base, double s, const SpunkyPose& pose)
{
    // The base is the ground point below his back edge when upright. A lean of 1 lowers the body
    // by a quarter and moves it 6 s to the right; eye, mouth and feelers follow, being measured
    // from the shifted values.
    const double h = 24 * s * (1 - 0.25 * pose.lean), w = 30 * s;
    const double back = base.x() + pose.lean * 6 * s;
    const double legTop = base.y() - 10 * s;
    const QPointF top(back, legTop - h), tip(back + w, legTop), low(back - 1 * s, legTop);
    // Two thin legs.
    for (int leg : {-1, 1}) {
        const double hx = back + (leg < 0 ? 7 : 17) * s;
        if (pose.blurLegs) break;
        const double dx = leg * pose.stride * 6 * s;
        c.thickLine(hx, legTop, hx + dx, base.y() - 1, 1.2, kBlack);
        c.rect(px(hx + dx), px(base.y() - 1), std::max(3, px(4 * s)), 1, kBlack);
    }
    if (pose.blurLegs) {
        // Legs spinning too fast to see: a grey whirl under him, speed lines behind.
        const double cx = back + 12 * s, cy = base.y() - 5 * s;
        // Needs its own canvas, because the kClear centre would otherwise rub a hole in the scene.
        Canvas whirl(c.width(), c.height());
        whirl.ellipse(cx, cy, 8 * s, 5 * s, kDarkGrey);
        whirl.ellipse(cx, cy, 5.5 * s, 3 * s, kClear);
        c.draw(whirl, 0, 0);
        c.line(px(cx - 7 * s), px(cy + 1), px(cx + 7 * s), px(cy - 2), kBlack);
        c.line(px(cx - 6 * s), px(cy - 3), px(cx + 6 * s), px(cy + 3), kBlack);
        for (int i = 0; i < 3; ++i) c.rect(px(back - 12 * s), px(legTop - h * 0.7 + i * 6 * s), px(9 * s), 1, kWhite);
    }
    // The feelers, from the top of his back edge.
    for (int f : {0, 1}) {
        const double sweep = pose.lean * 5;
        const QPointF from = top + QPointF(1 + f * 3, 1);
        // Leaning sweeps the tips back and slightly down: at scale 1 and lean 1 the second goes
        // from (7, -7) to (2, -5), counted from top.
        const QPointF to = top + QPointF((f ? 7 : 2) * s - sweep * s, (-9 + f * 2) * s + sweep * 0.4 * s);
        c.thickLine(from.x(), from.y(), to.x(), to.y(), 1.2, kBlack);
        part(c, [&](Canvas& l) { l.ellipse(to.x(), to.y(), 2.1 * s, 2.1 * s, kFeelerRed); });
    }
    part(c, [&](Canvas& l) {
        l.polygon({top, tip, low}, kSpunkyBlue);
        shadeLowerRight(l, kSpunkyBlue, kSpunkyShade, std::max(2, px(3 * s)));
    });
    // One eye on his slope, and a grin near the point.
    const double ex = back + 8 * s, ey = legTop - h * 0.62;
    part(c, [&](Canvas& l) { l.ellipse(ex, ey, 3.4 * s, 3.4 * s, kWhite); });
    if (pose.surprised) c.rect(px(ex), px(ey - 1), 2, 2, kBlack);
    else c.rect(px(ex + 0.5 * s), px(ey - 1), 2, 2, kBlack);
    if (pose.lean > 0.3) c.line(px(ex - 3 * s), px(ey - 4 * s), px(ex + 3 * s), px(ey - 2.5 * s), kBlack);
    const int mx = px(back + w * 0.62), my = px(legTop - 4 * s);
    c.rect(mx, my, px(5 * s), 1, kBlack);
    c.set(mx + px(5 * s), my - 1, kBlack);
    if (pose.smoking) smokingStick(c, mx + px(5 * s), my, px(8 * s));
}

void drawTeacher(Canvas& c, QPointF feet)
{
    const double x = feet.x(), y = feet.y();
    // Legs and arms first, behind the body.
    for (int side : {-1, 1}) part(c, [&](Canvas& l) { l.rect(px(x + side * 4) - 1, px(y - 8), 3, 8, kTeacherShade); });
    part(c, [&](Canvas& l) {
        l.thickLine(x - 6, y - 26, x - 11, y - 16, 2.4, kTeacherCyan);
        l.thickLine(x + 6, y - 26, x + 14, y - 33, 2.4, kTeacherCyan);
    });
    // Starts where the raised arm ends. With the feet at (18, 49) its tip is at (38, 9), on the
    // left edge of the class picture's board.
    c.thickLine(x + 14, y - 33, x + 20, y - 40, 1.2, kBrown);  // the pointer
    part(c, [&](Canvas& l) {
        l.ellipse(x, y - 19, 8, 12, kTeacherCyan);
        shadeLowerRight(l, kTeacherCyan, kTeacherShade, 2);
    });
    // Red horns on a wide head.
    for (int side : {-1, 1})
        part(c, [&](Canvas& l) {
            // Multiplying by side mirrors the horn; the head comes next and covers the base of
            // both.
            l.polygon({{x + side * 4.0, y - 39}, {x + side * 9.0, y - 48}, {x + side * 8.5, y - 38}}, kFeelerRed);
        });
    part(c, [&](Canvas& l) {
        l.ellipse(x, y - 36, 9.5, 7, kTeacherCyan);
        shadeLowerRight(l, kTeacherCyan, kTeacherShade, 2);
    });
    // Angry red eyes under slanted brows, and a scowl.
    for (int side : {-1, 1}) {
        const int ex = px(x + side * 4) - 1, ey = px(y - 38);
        c.rect(ex, ey, 3, 3, kFeelerRed);
        c.set(ex + 1, ey + 1, kBlack);
        c.line(ex - (side < 0 ? 1 : -3) + (side < 0 ? 0 : 0), ey - 2 - (side < 0 ? 1 : 0), ex + 3, ey - 1 + (side < 0 ? 0 : -1), kBlack);
    }
    c.rect(px(x) - 3, px(y - 32), 6, 1, kBlack);
    c.set(px(x) - 4, px(y - 31), kBlack);
    c.set(px(x) + 3, px(y - 31), kBlack);
}

void drawBully(Canvas& c, QPointF feet, const BullyPose& pose)
{
    const double x = feet.x(), y = feet.y();
    // Thin black legs and arms.
    c.line(px(x - 5), px(y - 10), px(x - 7), px(y - 1), kBlack);
    c.line(px(x + 5), px(y - 10), px(x + 7), px(y - 1), kBlack);
    c.rect(px(x - 11), px(y - 1), 5, 1, kBlack);
    c.rect(px(x + 7), px(y - 1), 5, 1, kBlack);
    const double ay = y - 20;
    for (int side : {-1, 1}) {
        // The arms value lifts the hands: 0 leaves them level with the shoulders, 1 raises them by
        // 12.
        const double hx = x + side * 18, hy = ay - pose.arms * 12;
        if (pose.casting && side < 0) {
            // When casting, the left arm is one straight line reaching out, with no elbow or hand
            // and no effect from arms.
            c.line(px(x - 10), px(ay), px(x - 19), px(ay - 3), kBlack);
            continue;
        }
        // The elbow is the midpoint of shoulder and hand, let down by 2 so that the arm bends.
        c.line(px(x + side * 10), px(ay), px((x + side * 10 + hx) / 2), px((ay + hy) / 2 + 2), kBlack);
        c.line(px((x + side * 10 + hx) / 2), px((ay + hy) / 2 + 2), px(hx), px(hy), kBlack);
        c.rect(px(hx) - 1, px(hy) - 1, 2, 2, kBlack);
    }
    // The pear: a small top on a big bottom.
    part(c, [&](Canvas& l) {
        l.ellipse(x, y - 18, 11, 10, kBullyYellow);
        l.ellipse(x, y - 33, 7.5, 9, kBullyYellow);
        // Bridges the narrow waist between the two ellipses, in the same layer so that no line
        // crosses the body.
        l.polygon({{x - 7, y - 33}, {x + 7, y - 33}, {x + 10.5, y - 21}, {x - 10.5, y - 21}}, kBullyYellow);
        shadeLowerRight(l, kBullyYellow, kBullyShade, 3);
    });
    // Big green eyes, a heavy brow and a frown.
    for (int side : {-1, 1}) {
        part(c, [&](Canvas& l) { l.ellipse(x + side * 3.6, y - 35, 3.4, 4, kBullyGreen); });
        // One less on the right makes the pupils mirror each other: for x 20 they take columns 16
        // to 17 and 22 to 23.
        c.rect(px(x + side * 3.6) - (side < 0 ? 0 : 1), px(y - 35), 2, 2, kBlack);
    }
    c.line(px(x - 7), px(y - 41), px(x - 1), px(y - 39), kBlack);
    c.line(px(x + 6), px(y - 41), px(x), px(y - 39), kBlack);
    c.rect(px(x) - 3, px(y - 28), 6, 1, kBlack);
    c.set(px(x) - 4, px(y - 27), kBlack);
    c.set(px(x) + 3, px(y - 27), kBlack);
}

}  // namespace gen
