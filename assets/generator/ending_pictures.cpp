// The winning window: the pet wired to a TNT box, the explosion in eight
// growing frames, and the rainbow of the finale.

#include "assets/generator/outline_pet.h"
#include "assets/generator/pictures.h"
#include "assets/generator/pixel_font.h"

#include <cmath>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979;

// Where the window's own outline figure lies over the picture (its control
// stands at 56, 128 in the window, the picture at 16, 56).
constexpr int kPetX = 40, kPetY = 72;
// The box, its plunger and the centre of the blast.
constexpr int kBoxX = 236, kBoxY = 78, kBoxW = 64, kBoxH = 50;
// The middle of the box, 236 + 64 / 2 and 78 + 50 / 2, so it has to move whenever the box does.
constexpr QPointF kBlast{268, 103};

// The path is a straight run from start to end, lifted by a sine arch and with a circling offset
// added. The angle a makes three full turns while the loop's radius swells from 0 to 17 and back,
// so both ends of the wire land exactly on the hand and the box. Halfway, a is 3 pi and the
// offsets sum to -32 + 27.2 - 13.6 = -18.4, which puts the wire at about (160, 70).
void wire(Canvas& c)
{
    // From the figure's raised hand up in three wide loops and across to the box.
    const QPointF start(kPetX + 45, kPetY + 9);
    const QPointF end(kBoxX, kBoxY + 18);
    QPointF last = start;
    constexpr int kSteps = 600;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const double a = t * 3 * 2 * kPi;
        const double loop = 17 * std::sin(kPi * t);
        const QPointF p(start.x() + (end.x() - start.x()) * t - loop * std::sin(a),
                        start.y() + (end.y() - start.y()) * t - 32 * std::sin(kPi * t) + loop * (1 - std::cos(a)) * 0.8 -
                            loop * 0.8);
        c.line(int(last.x()), int(last.y()), int(p.x()), int(p.y()), kBlack);
        last = p;
    }
}

// Pressing lowers the handle by 18 pixels, from y 54 to y 72. The rod is measured from the handle
// down to the box's top, so it shortens by itself and stays attached.
void tntBox(Canvas& c, bool pressed)
{
    const int handleY = pressed ? kBoxY - 6 : kBoxY - 24;
    c.rect(kBoxX + kBoxW / 2 - 2, handleY, 4, kBoxY - handleY, kMidGrey);
    c.frame(kBoxX + kBoxW / 2 - 3, handleY, 6, kBoxY - handleY, kBlack);
    c.rect(kBoxX + 14, handleY - 5, kBoxW - 28, 6, kDarkGrey);
    c.frame(kBoxX + 14, handleY - 5, kBoxW - 28, 6, kBlack);
    // The box gets a canvas of its own so that the outline follows its edge alone and not the
    // wire, rod and ground already painted on c.
    Canvas box(c.width(), c.height());
    box.rect(kBoxX, kBoxY, kBoxW, kBoxH, kOrange);
    box.rect(kBoxX + kBoxW - 6, kBoxY, 6, kBoxH, kDarkOrange);
    box.rect(kBoxX, kBoxY + kBoxH - 5, kBoxW, 5, kDarkOrange);
    box.rect(kBoxX, kBoxY, kBoxW, 3, kFlame);
    box.outline(kBlack);
    c.draw(box, 0, 0);
    drawText(c, kBoxX + (kBoxW - textWidth("TNT", Face::regular, 3)) / 2, kBoxY + 12, "TNT", kBlack, Face::regular, 3);
}

// Row 127 is also the bottom row of the box (78 + 50 - 1), so the box stands on this line; the
// mushroom's stem ends here too.
Canvas scene(int w, int h)
{
    Canvas c(w, h, kWhite);
    c.rect(0, 127, w, 1, kLightGrey);  // the floor line they stand on
    return c;
}

// The wire starts at (45, 9) within this figure, so a change to the raised hand or to the figure's
// place needs the same change in wire().
void pet(Canvas& c, bool startled)
{
    Limbs limbs = spreadArms(fullBuild());
    limbs.rightHand = {19, -3};
    Canvas figure = outlinePet(limbs);
    // The wide eyes are painted over the finished figure at fixed places in its canvas, so they do
    // not follow the head if its position changes.
    if (startled)
        for (const int x : {18, 30}) {
            figure.rect(x, 8, 5, 6, kBlack);
            figure.rect(x + 1, 9, 3, 4, kWhite);
            figure.set(x + 2, 11, kBlack);
        }
    c.draw(figure, kPetX, kPetY);
}

// A fireball with a ragged edge: white at the heart, then yellow, orange, red.
void fireball(Canvas& c, QPointF centre, double r, double squash, int seed)
{
    // The rings run from the largest to the smallest, since each one is painted over the middle of
    // the one before; the two arrays are matched by index.
    static constexpr QRgb kRings[] = {kDeepRed, kFire, kFlame, kWhite};
    static constexpr double kSize[] = {1.0, 0.8, 0.58, 0.32};
    for (int ring = 0; ring < 4; ++ring)
        for (int y = int(centre.y() - r - 6); y <= int(centre.y() + r + 6); ++y)
            for (int x = int(centre.x() - r - 6); x <= int(centre.x() + r + 6); ++x) {
                // Dividing by squash makes vertical distances count for more, so a value below 1
                // flattens the ball: radius 36 with squash 0.3 reaches only about 11 pixels up and
                // down.
                const double dx = x + 0.5 - centre.x(), dy = (y + 0.5 - centre.y()) / squash;
                const double a = std::atan2(dy, dx);
                // The factor stays between 0.84 and 1.16. Whole multiples of the angle make the
                // edge meet itself where atan2 jumps from pi to -pi; a fraction would leave a
                // notch on the left. The seed only shifts the waves, so the same seed gives the
                // same edge in every run.
                const double rough = 1 + 0.1 * std::sin(7 * a + seed) + 0.06 * std::sin(13 * a + 2 * seed);
                if (std::hypot(dx, dy) <= r * kSize[ring] * rough) c.set(x, y, kRings[ring]);
            }
}

// All the dark puffs go down before the first light one. In a single loop a later dark puff would
// cover its lighter neighbours. The light puffs are smaller and moved up and left, which leaves
// the dark showing as shade below and to the right.
void smokeCloud(Canvas& c, QPointF centre, double r, QRgb light, QRgb dark)
{
    static constexpr double kPuffs[][3] = {{0, 0, 1}, {-0.7, 0.2, 0.7}, {0.7, 0.15, 0.75}, {-0.35, -0.45, 0.65},
                                           {0.4, -0.5, 0.6}, {0, 0.5, 0.6}};
    for (const auto& p : kPuffs) c.ellipse(centre.x() + p[0] * r, centre.y() + p[1] * r, p[2] * r * 0.75, p[2] * r * 0.6, dark);
    for (const auto& p : kPuffs)
        c.ellipse(centre.x() + p[0] * r - 2, centre.y() + p[1] * r - 3, p[2] * r * 0.68, p[2] * r * 0.52, light);
}

// The scale lifts the cap as well as widening it: at 0.8 it sits near y 61, at 1.1 near y 46,
// while the stem's foot stays on the floor line at 103 + 24 = 127. The cap is drawn after the stem
// to hide its top, and the flat fireball comes last to cover the foot.
void mushroom(Canvas& c, double scale, bool smoky)
{
    const QPointF cap(kBlast.x(), kBlast.y() - 52 * scale);
    c.polygon({{kBlast.x() - 9 * scale, kBlast.y() + 24}, {kBlast.x() + 9 * scale, kBlast.y() + 24},
               {cap.x() + 6 * scale, cap.y()}, {cap.x() - 6 * scale, cap.y()}},
              smoky ? kSmokeDark : kFire);
    c.polygon({{kBlast.x() - 4 * scale, kBlast.y() + 24}, {kBlast.x() + 4 * scale, kBlast.y() + 24},
               {cap.x() + 3 * scale, cap.y()}, {cap.x() - 3 * scale, cap.y()}},
              smoky ? kSmoke : kFlame);
    if (smoky) smokeCloud(c, cap, 40 * scale, kSmoke, kSmokeDark);
    else fireball(c, cap, 36 * scale, 0.6, 3);
    fireball(c, {kBlast.x(), kBlast.y() + 22}, 36 * scale, 0.3, 5);
}

// The table holds directions and spread the distance, so calls with 44, 60 and 74 carry the same
// seven pieces outward from frame to frame. With 44 the first piece lands at x 268 - 44 = 224 and
// y 81.
void debris(Canvas& c, double spread)
{
    static constexpr double kBits[][2] = {{-1, -0.6}, {-0.6, -1}, {0.2, -1.1}, {0.9, -0.7}, {1.1, -0.1}, {-1.2, -0.2}, {0.5, -0.9}};
    for (const auto& b : kBits) {
        const int x = int(kBlast.x() + b[0] * spread), y = int(kBlast.y() + b[1] * spread * 0.8);
        c.rect(x, y, 4, 3, kOrange);
        c.frame(x - 1, y - 1, 6, 5, kBlack);
    }
}

QImage tnt()
{
    Canvas c = scene(320, 140);
    wire(c);
    tntBox(c, false);
    pet(c, false);
    return c.opaque(kWhite);
}

// The wire and box appear only in frames 1 and 2; from frame 3 on the blast has taken their place.
// Any number outside 1 to 7 gives the last picture, the drifting smoke.
QImage nuke(int frame, int w, int h)
{
    Canvas c = scene(w, h);
    switch (frame) {
    case 1:
        wire(c);
        tntBox(c, true);
        // Eight sparks, 45 degrees apart and 6 pixels long, sit around (233, 96), just left of
        // where the wire meets the box.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            c.line(kBoxX - 3, kBoxY + 18, int(kBoxX - 3 + std::cos(a) * 6), int(kBoxY + 18 + std::sin(a) * 6), kFlame);
        }
        break;
    case 2:
        wire(c);
        tntBox(c, true);
        fireball(c, kBlast, 20, 1, 1);
        break;
    case 3: fireball(c, kBlast, 36, 0.9, 2); debris(c, 44); break;
    case 4: fireball(c, kBlast, 48, 0.85, 4); debris(c, 60); break;
    case 5: mushroom(c, 0.8, false); debris(c, 74); break;
    case 6: mushroom(c, 1.0, false); break;
    case 7: mushroom(c, 1.1, true); fireball(c, {kBlast.x(), kBlast.y() + 20}, 30, 0.35, 6); break;
    default: smokeCloud(c, {kBlast.x(), kBlast.y() - 30}, 70, kLightGrey, kSmoke); break;
    }
    // The pet comes after the blast so that the fire and smoke never hide him; he is startled from
    // the first fireball on.
    pet(c, frame >= 2);
    if (frame >= 3) {
        // The blast leaves a crater where the box stood.
        c.ellipse(kBlast.x(), 128, 34, 5, kDarkGrey);
        c.ellipse(kBlast.x(), 127, 30, 3, kDarkBrown);
    }
    return c.opaque(kWhite);
}

// A rainbow arching over a light-blue, cloudy sky above green and brown ground.
QImage rainbow()
{
    constexpr int kW = 500, kH = 320, kGround = 268;
    Canvas c(kW, kH);
    static constexpr QRgb kSkyBands[] = {rgb(96, 160, 240), rgb(112, 176, 246), rgb(128, 190, 250), rgb(146, 204, 255),
                                         rgb(166, 216, 255), rgb(188, 228, 255)};
    // The integer division spreads six bands over the 268 rows: rows 0 to 44 give band 0, row 45
    // gives 1 and the last row, 267, gives 5, so the index stays inside the table.
    for (int y = 0; y < kGround; ++y) c.rect(0, y, kW, 1, kSkyBands[y * 6 / kGround]);
    static constexpr QRgb kBows[] = {rgb(232, 32, 32), rgb(255, 140, 0), rgb(255, 230, 0), rgb(40, 190, 40),
                                     rgb(30, 110, 240), rgb(80, 40, 180), rgb(160, 60, 220)};
    const QPointF centre(250, 290);
    for (int y = 0; y < kGround; ++y)
        for (int x = 0; x < kW; ++x) {
            const double d = std::hypot(x + 0.5 - centre.x(), (y + 0.5 - centre.y()) * 1.05);
            // Each band is 13 wide, counted inward from radius 236: a distance of 200 gives 36 /
            // 13, cut to band 2, yellow. The test d <= 236 below is needed because the cast cuts
            // towards zero, so distances up to 249 would also give band 0 and double the red
            // band's width.
            const int band = int((236 - d) / 13);
            if (d <= 236 && band >= 0 && band < 7) c.set(x, y, kBows[band]);
        }
    // The white puffs sit a little higher than the grey ones, so grey remains as shade along the
    // underside.
    const auto cloud = [&](double x, double y, double s) {
        Canvas cl(kW, kH);
        cl.ellipse(x, y, 26 * s, 12 * s, kLightGrey);
        cl.ellipse(x - 22 * s, y + 4 * s, 16 * s, 9 * s, kLightGrey);
        cl.ellipse(x + 24 * s, y + 5 * s, 18 * s, 9 * s, kLightGrey);
        Canvas top(kW, kH);
        top.ellipse(x, y - 2 * s, 24 * s, 11 * s, kWhite);
        top.ellipse(x - 22 * s, y + 2 * s, 14 * s, 8 * s, kWhite);
        top.ellipse(x + 23 * s, y + 3 * s, 16 * s, 8 * s, kWhite);
        top.ellipse(x - 8 * s, y - 9 * s, 12 * s, 8 * s, kWhite);
        cl.draw(top, 0, 0);
        c.draw(cl, 0, 0);
    };
    // The clouds follow the bow because some overlap it: the one at (60, 200) covers part of its
    // left leg.
    cloud(80, 60, 1.2);
    cloud(400, 45, 1.0);
    cloud(250, 150, 0.8);
    cloud(60, 200, 0.7);
    cloud(440, 190, 0.9);
    // Grass with tufts, then the brown earth with stones.
    c.rect(0, kGround, kW, 30, rgb(40, 170, 40));
    for (int x = 0; x < kW; x += 7) {
        c.set(x + 2, kGround - 1, rgb(40, 170, 40));
        c.set(x + 3, kGround - 2, rgb(40, 170, 40));
        c.set(x + 4, kGround - 1, rgb(40, 170, 40));
    }
    c.rect(0, kGround + 6, kW, 2, rgb(30, 140, 30));
    c.rect(0, kGround + 30, kW, kH - kGround - 30, kBrown);
    // The remainders scatter the stones without a random source, so every run gives the same
    // picture. Their tops lie between y 302 and 317, which keeps all three rows of each stone
    // inside the height of 320.
    for (int i = 0; i < 24; ++i) c.rect((i * 97) % kW, kGround + 34 + (i * 7) % 16, 5, 3, kDarkBrown);
    return c.opaque(kWhite);
}

}  // namespace

void addEndingPictures(Pictures& p)
{
    p.layout["tnt"] = tnt;
    p.layout["rainbow"] = rainbow;
    // The size is taken from the asset list because the run refuses a picture whose size differs
    // from the listed one.
    addFrames(p.runtime, "Nuke", 8, [](int i) {
        const QSize size = listedSize("Nuke" + std::to_string(i) + ".bmp");
        return nuke(i, size.width(), size.height());
    });
}

}  // namespace gen
