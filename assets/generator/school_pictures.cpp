// The walk to school, on the green of the grass: the pet in his cap, the
// school, the bully and his spell, which turns the pet into a frog.

#include "assets/generator/classmates.h"
#include "assets/generator/pet_figure.h"
#include "assets/generator/pictures.h"
#include "assets/generator/pixel_font.h"

#include <cmath>

namespace gen {
namespace {

// Shared by the cap picture and the spell frames, so the pet's head is in the same place in both.
constexpr QPointF kRunnerHead{25, 12.5};

// A plus sign with a white centre and arms of size pixels: size 2 spans five pixels each way.
void sparkle(Canvas& c, int x, int y, QRgb colour, int size = 1)
{
    c.set(x, y, kWhite);
    for (int i = 1; i <= size; ++i) {
        c.set(x - i, y, colour);
        c.set(x + i, y, colour);
        c.set(x, y - i, colour);
        c.set(x, y + i, colour);
    }
}

QImage bully(int frame)
{
    Canvas c(41, 50, kGrass);
    // Frame 0 is the layout picture; addFrames supplies 1 to 3, so default is frame 3.
    switch (frame) {
    case 0: drawBully(c, {20.5, 49}, {}); break;
    case 1: drawBully(c, {20.5, 49}, {.arms = 1}); break;
    case 2:
        drawBully(c, {20.5, 49}, {.arms = 0.2, .casting = true});
        sparkle(c, 2, 26, kMagic, 2);
        sparkle(c, 6, 20, kMagicLight);
        break;
    default:
        // The pose is the same as in frame 2, so only the magic moves between the two frames.
        drawBully(c, {20.5, 49}, {.arms = 0.2, .casting = true});
        // The spell flies off towards the pet, on his left.
        c.thickLine(0, 23, 6, 26, 3, kMagic);
        c.thickLine(0, 29, 6, 27, 2, kMagicLight);
        sparkle(c, 3, 18, kMagicLight, 2);
        sparkle(c, 2, 34, kMagic, 2);
        sparkle(c, 8, 12, kMagicLight);
        break;
    }
    return c.opaque(kGrass);
}

QImage capPet()
{
    Canvas c(52, 45, kGrass);
    drawProfilePet(c, kRunnerHead, {.cap = true, .stride = 0.3});
    return c.opaque(kGrass);
}

// A red-brick school with a bell tower, a flag, tall windows and a sign.
QImage school()
{
    constexpr int kW = 300, kH = 225;
    Canvas c(kW, kH, kGrass);
    const QRgb glass = rgb(170, 220, 255), frameWhite = rgb(240, 240, 232), roof = rgb(96, 40, 36);
    // The path from the door.
    c.polygon({{132, 225}, {168, 225}, {160, 200}, {140, 200}}, kLightGrey);
    // The building gets its own layer so that the outline follows its walls and not the path
    // already on c.
    Canvas building(kW, kH);
    building.rect(36, 92, 228, 110, kBrick);
    for (int y = 96; y < 200; y += 6)
        for (int x = 36 + ((y / 6) % 2) * 6; x < 264; x += 12) building.rect(x, y, 1, 5, kBrickDark);
    for (int y = 97; y < 202; y += 6) building.rect(36, y, 228, 1, kBrickDark);
    building.outline(kBlack);
    c.draw(building, 0, 0);
    // The roof and the tower with its bell.
    Canvas top(kW, kH);
    // The roof goes on before the tower, which stands in front of it, and its lower edge at 94
    // overlaps the wall top at 92, leaving no gap.
    top.polygon({{26, 94}, {150, 50}, {274, 94}}, roof);
    top.rect(128, 22, 44, 40, kBrick);
    top.polygon({{122, 24}, {150, 4}, {178, 24}}, roof);
    top.outline(kBlack);
    c.draw(top, 0, 0);
    // The dark opening comes first, then the bell over it and the clapper over the bell's lower
    // edge.
    c.rect(138, 30, 24, 20, kDarkBrown);
    c.ellipse(150, 42, 7, 8, kPetYellow);
    c.rect(149, 48, 3, 3, kHopShade);
    // The flag on the tower.
    c.rect(150, 0, 1, 6, kBlack);
    c.rect(151, 0, 12, 5, kPetBlue);
    c.rect(151, 0, 6, 2, kWhite);
    // The sign over the door.
    c.rect(112, 102, 76, 16, kDarkGrey);
    c.frame(112, 102, 76, 16, kBlack);
    // 150 is the middle of the sign, 112 + 76 / 2, so half the text width is taken off to centre
    // the word.
    drawText(c, 150 - textWidth("SCHOOL") / 2, 107, "SCHOOL", kWhite);
    // Windows in two rows.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            // The lower row leaves out columns 2 and 3, whose windows would start at x 122 and 158
            // and run into the door, which covers 130 to 169.
            if (row == 1 && (i == 2 || i == 3)) continue;
            const int x = 50 + i * 36, y = 126 + row * 38;
            c.rect(x, y, 22, 26, frameWhite);
            c.frame(x, y, 22, 26, kBlack);
            c.rect(x + 2, y + 2, 8, 10, glass);
            c.rect(x + 12, y + 2, 8, 10, glass);
            c.rect(x + 2, y + 14, 8, 10, glass);
            c.rect(x + 12, y + 14, 8, 10, glass);
            c.set(x + 3, y + 3, kWhite);
            c.set(x + 13, y + 3, kWhite);
        }
    // Double door and steps.
    c.rect(130, 160, 40, 42, kDeskDark);
    c.frame(130, 160, 40, 42, kBlack);
    c.rect(149, 160, 2, 42, kBlack);
    c.rect(144, 180, 2, 3, kPetYellow);
    c.rect(154, 180, 2, 3, kPetYellow);
    c.rect(124, 202, 52, 4, kLightGrey);
    c.frame(124, 202, 52, 4, kBlack);
    // Bushes and a tree on the grass.
    const QRgb leaves = rgb(20, 96, 20), leavesLight = rgb(40, 150, 40);
    // Each bush has a layer of its own, so each is outlined separately. They come after the
    // building and reach up to about y 195, hiding parts of the wall's foot at 202.
    for (const double x : {52.0, 90.0, 210.0, 248.0}) {
        Canvas bush(kW, kH);
        bush.ellipse(x, 204, 16, 9, leaves);
        bush.ellipse(x - 4, 201, 8, 5, leavesLight);
        bush.outline(kBlack);
        c.draw(bush, 0, 0);
    }
    Canvas tree(kW, kH);
    tree.rect(10, 120, 8, 90, kBrown);
    // The crown reaches down to y 130 and is painted after the trunk, so it hides the trunk's top
    // at 120.
    tree.ellipse(14, 100, 16, 30, leaves);
    tree.ellipse(10, 90, 8, 14, leavesLight);
    tree.outline(kBlack);
    c.draw(tree, 0, 0);
    return c.opaque(kGrass);
}

// A frog wearing the pet's blue band: what the spell leaves of him.
void frog(Canvas& c, QPointF at, double grow)
{
    // The shapes are joined on a separate layer and outlined once, so no black lines run between
    // body, legs and eye bumps.
    Canvas f(c.width(), c.height());
    const double s = grow;
    f.ellipse(at.x() - 7 * s, at.y() - 3 * s, 6 * s, 4 * s, kFrogDark);   // hind legs
    f.ellipse(at.x() + 7 * s, at.y() - 3 * s, 6 * s, 4 * s, kFrogDark);
    f.ellipse(at.x(), at.y() - 7 * s, 11 * s, 7 * s, kFrog);
    f.ellipse(at.x() - 5 * s, at.y() - 14 * s, 3.5 * s, 3.5 * s, kFrog);  // eye bumps
    f.ellipse(at.x() + 5 * s, at.y() - 14 * s, 3.5 * s, 3.5 * s, kFrog);
    f.outline(kBlack);
    c.draw(f, 0, 0);
    // Below this scale the frog stays a plain silhouette: the half-size frog of spell frame 7
    // stops here, while the full-size one gets eyes, band and mouth.
    if (s < 0.7) return;
    for (int side : {-1, 1}) {
        // The white square is centred on the eye bump: with the frog at (26, 43) and s 1, the
        // right eye starts at (30, 28) and its pupil is at (31, 29).
        const int ex = int(at.x() + side * 5 * s) - 1, ey = int(at.y() - 15 * s);
        c.rect(ex, ey, 3, 3, kWhite);
        c.set(ex + 1, ey + 1, kBlack);
    }
    // The extra pixel lets the band reach both sides of the body: at x 26 and s 1 it covers 15 to
    // 37.
    c.rect(int(at.x() - 11 * s), int(at.y() - 10 * s), int(22 * s) + 1, 2, kPetBlue);
    c.rect(int(at.x() - 5 * s), int(at.y() - 5 * s), int(10 * s), 1, kBlack);
    // The corners sit one pixel above the mouth line and just beyond its ends, which turns the
    // line into a smile.
    c.set(int(at.x() - 6 * s), int(at.y() - 6 * s), kBlack);
    c.set(int(at.x() + 5 * s), int(at.y() - 6 * s), kBlack);
}

// The stages overlap: the pet shows in frames 1 to 5, the magic cloud in 6 to 8 and the frog from
// 7 on. The frog is painted after the cloud, so it appears in front while the cloud shrinks.
QImage spell(int frame)
{
    Canvas c(52, 45, kGrass);
    const int kSparks[][2] = {{6, 8}, {44, 6}, {4, 30}, {47, 27}, {12, 40}, {40, 40}, {26, 2}, {2, 18}, {49, 16}};
    const PetLook face{.eyes = frame >= 2 ? PetEyes::wide : PetEyes::blueYellow, .mouth = frame >= 2 ? PetMouth::oh : PetMouth::smile};
    if (frame <= 5) {
        // The pet is recoloured on its own layer, so the whitening of frame 4 and the tint of
        // frame 5 leave the grass alone.
        Canvas pet(52, 45);
        drawProfilePet(pet, kRunnerHead, {.face = face, .band = true});
        if (frame == 4) pet.replace(kWhite, kMagicLight);
        if (frame == 5) pet.tint(kMagic);
        c.draw(pet, 0, 0);
    }
    if (frame >= 6 && frame <= 8) {
        const double r = frame == 6 ? 16 : frame == 7 ? 13 : 9;
        c.ellipse(26, 26, r + 3, r, kMagic);
        c.ellipse(23, 23, r, r * 0.75, kMagicLight);
    }
    if (frame >= 7) frog(c, {26, 43}, frame == 7 ? 0.5 : 1.0);
    // Sparks grow by two a frame, 3, 5, 7, then 9 from frame 4 on, and drop to two in frame 9. The
    // cap of 9 is the length of kSparks; raise it only together with the table.
    const int sparks = frame >= 9 ? 2 : std::min(9, frame * 2 + 1);
    for (int i = 0; i < sparks; ++i) sparkle(c, kSparks[i][0], kSparks[i][1], i % 2 ? kMagic : kMagicLight, frame >= 3 && i % 3 == 0 ? 2 : 1);
    return c.opaque(kGrass);
}

}  // namespace

void addSchoolPictures(Pictures& p)
{
    // Frame 0 is used only here; the run-time names bully1 to bully3 start from the raised arms.
    p.layout["bully"] = [] { return bully(0); };
    p.layout["cap_pet"] = capPet;
    p.layout["school"] = school;
    addFrames(p.runtime, "bully", 3, bully);
    addFrames(p.runtime, "Spell", 9, spell);
}

}  // namespace gen
