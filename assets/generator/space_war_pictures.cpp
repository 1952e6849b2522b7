// Space War's two jets, 57 × 43 on black: the pet on his red craft, facing
// right, and the enemy, a yellow ball on a blue saucer, facing left.

#include "assets/generator/pictures.h"
#include "assets/generator/palette.h"
#include "assets/generator/canvas.h"

namespace gen {
namespace {

constexpr int kW = 57, kH = 43;

// Outlined in a dark grey, so the edges show on the black of space.
constexpr QRgb kEdge = rgb(96, 96, 110);

template <typename Paint>
void edged(Canvas& scene, Paint paint)
{
    Canvas layer(kW, kH);
    paint(layer);
    layer.outline(kEdge);
    scene.draw(layer, 0, 0);
}

QImage petJet()
{
    Canvas c(kW, kH, kBlack);
    // Exhaust flames at the back.
    c.polygon({{0, 27}, {8, 24}, {8, 33}}, kFire);
    c.polygon({{3, 28}, {8, 26}, {8, 31}}, kFlame);
    // The pet rides on top: round head, one blue eye, arm on the stick.
    edged(c, [](Canvas& l) { l.rect(21, 18, 8, 8, kWhite); });
    edged(c, [](Canvas& l) { l.ellipse(25, 12, 9, 7.5, kWhite); });
    c.rect(29, 9, 4, 4, kPetBlue);
    c.set(31, 10, kPetYellow);
    c.rect(31, 15, 3, 1, kMouth);
    c.thickLine(27, 21, 34, 22, 2, kWhite);
    // The red craft, pointed ahead, with the green block at its lower right end.
    edged(c, [](Canvas& l) {
        l.polygon({{8, 24}, {40, 22}, {55, 30}, {40, 34}, {8, 35}}, kApple);
        l.rect(10, 24, 28, 2, kShadesShine);
    });
    c.rect(34, 20, 2, 3, kDarkGrey);
    edged(c, [](Canvas& l) { l.rect(42, 34, 11, 6, kLeaf); });
    return c.opaque(kBlack);
}

QImage enemyJet()
{
    Canvas c(kW, kH, kBlack);
    // Arms stretched out to both sides.
    c.thickLine(28, 19, 9, 12, 1.6, kHopYellow);
    c.thickLine(28, 19, 48, 12, 1.6, kHopYellow);
    c.rect(7, 10, 3, 3, kHopYellow);
    c.rect(47, 10, 3, 3, kHopYellow);
    // The yellow ball with red eyes and a blue mouth.
    edged(c, [](Canvas& l) { l.ellipse(28.5, 16, 10, 10, kHopYellow); });
    c.rect(22, 12, 4, 4, kShadesRed);
    c.rect(30, 12, 4, 4, kShadesRed);
    c.set(22, 13, kBlack);
    c.set(30, 13, kBlack);
    c.rect(24, 20, 8, 2, kPetBlue);
    c.set(23, 19, kPetBlue);
    c.set(32, 19, kPetBlue);
    // The saucer, with the grey block at its lower left end.
    edged(c, [](Canvas& l) {
        l.ellipse(28.5, 30, 27, 6, kCasingBlue);
        l.ellipse(28.5, 28, 22, 3, kCasingLight);
    });
    for (int x = 12; x <= 44; x += 8) c.rect(x, 31, 2, 2, kPetYellow);
    edged(c, [](Canvas& l) { l.rect(4, 34, 10, 6, kMidGrey); });
    return c.opaque(kBlack);
}

}  // namespace

void addSpaceWarPictures(Pictures& p)
{
    p.layout["jet_pet"] = petJet;
    p.layout["jet_enemy"] = enemyJet;
}

}  // namespace gen
