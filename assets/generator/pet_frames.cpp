// The main window's pet frames, 31 × 31 on the device's white screen: birth
// from an egg, rest, meals, weights, sleep, droppings, death and the grave.

#include "assets/generator/pet_frames.h"

#include "assets/generator/ascii_art.h"
#include "assets/generator/pet_figure.h"
#include "assets/generator/pictures.h"
#include "assets/generator/pixel_font.h"

#include <cmath>
#include <string>

namespace gen {
namespace {

constexpr int kSize = 31;
// The head's usual centre, in the middle of the 31 columns; poses that bob, sink or step aside
// pass their own.
constexpr QPointF kHead{15.5, 9.5};
// A little off white, so the shell shows on the screen. The crack in the third birth frame finds
// shell and spots by comparing with this colour and the next.
constexpr QRgb kEggShell = rgb(255, 246, 222);
constexpr QRgb kEggSpot = rgb(120, 170, 255);
constexpr QRgb kSweat = rgb(120, 200, 255);
constexpr QRgb kStone = rgb(160, 160, 170);
constexpr QRgb kStoneDark = rgb(110, 110, 122);
constexpr QRgb kGhost = rgb(215, 235, 255);
constexpr QRgb kStink = rgb(90, 170, 40);

Canvas screen() { return Canvas(kSize, kSize, kWhite); }

void closeUp(Canvas& c, const PetLook& look, const Limbs& limbs, QPointF head = kHead)
{
    drawFrontPet(c, head, closeUpBuild(), look, limbs);
}

// Offsets count from the head's centre, so the hands travel with the head. The feet stay empty,
// which makes drawFrontPet leave the legs out.
Limbs armsAt(QPointF left, QPointF right) { return {.leftHand = left, .rightHand = right}; }

// --- Birth ---------------------------------------------------------------

// The egg with its spots; the crack's zigzag splits it into a top and a bottom.
Canvas egg(double tilt)
{
    Canvas e(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // dy runs from -1 at the top to 1 at the bottom. It narrows the half width to about
            // 7.5 above and widens it to 9.5 below, which turns an ellipse into an egg. The lean
            // is zero near row 18 and opposite at the two ends, so the egg rocks about its middle.
            const double dy = (y + 0.5 - 18.5) / 11.0;
            const double lean = tilt * (18.5 - y) / 11.0;
            const double dx = (x + 0.5 - 15.5 - lean) / (8.5 * (1 + 0.12 * dy));
            if (dx * dx + dy * dy <= 1) e.set(x, y, kEggShell);
        }
    for (const auto& [x, y] : {std::pair{12, 12}, std::pair{18, 15}, std::pair{11, 21}, std::pair{17, 24}, std::pair{20, 20}}) {
        // The spots lean with the shell: at a tilt of 1.5 the one in row 12 moves right by 1 and
        // the one in row 24 moves left by 1.
        const int sx = x + static_cast<int>(std::round(tilt * (18.5 - y) / 11.0));
        e.rect(sx, y, 2, 2, kEggSpot);
    }
    e.outline(kBlack);
    return e;
}

// Columns go in pairs: 0 and 1 give row 17, 2 and 3 give row 19, 4 and 5 give 17 again. The halves
// and the drawn crack all ask here, so they fit together.
int crackY(int x) { return 17 + ((x / 2) % 2 == 0 ? 0 : 2); }

// A row above the crack belongs to the top and the rest to the bottom, so each painted pixel lands
// in exactly one half.
Canvas eggPart(const Canvas& whole, bool top)
{
    Canvas part(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (whole.painted(x, y) && ((y < crackY(x)) == top)) part.set(x, y, whole.at(x, y));
    // Blackens the torn edge: the last row of the top half or the first of the bottom. Columns
    // where the egg has no pixel are left alone.
    for (int x = 0; x < kSize; ++x)
        if (part.painted(x, crackY(x) - (top ? 1 : 0))) part.set(x, crackY(x) - (top ? 1 : 0), kBlack);
    return part;
}

void eggShadow(Canvas& c) { c.rect(8, 30, 16, 1, kLightGrey); }

QImage born(int frame)
{
    Canvas c = screen();
    eggShadow(c);
    switch (frame) {
    case 1:
        c.draw(egg(0), 0, 0);
        break;
    case 2: {
        c.draw(egg(-1.5), 0, 0);
        // A first crack at the top, and the egg rocks.
        c.line(15, 8, 16, 10, kBlack);
        c.line(16, 10, 14, 12, kBlack);
        stamp(c, 25, 12, {"#.", ".#", ".#", "#."}, {{'#', kMidGrey}});
        break;
    }
    case 3: {
        const Canvas e = egg(1.5);
        c.draw(e, 0, 0);
        // Testing the egg rather than the screen keeps the crack within its outline, though the
        // loop runs wider than the shell.
        for (int x = 7; x < 25; ++x)
            if (e.at(x, crackY(x)) == kEggShell || e.at(x, crackY(x)) == kEggSpot) c.set(x, crackY(x), kBlack);
        c.line(16, 10, 15, 14, kBlack);
        stamp(c, 4, 12, {".#", "#.", "#.", ".#"}, {{'#', kMidGrey}});
        break;
    }
    case 4: {
        // The top lifts; two eyes look out of the dark.
        const Canvas e = egg(0);
        Canvas bottom = eggPart(e, false);
        c.draw(bottom, 0, 0);
        // Fills the gap down to the row above the bottom half's edge. The eyes go on this dark,
        // and the top is drawn last, 6 rows higher, so that it covers the upper part.
        for (int x = 8; x < 24; ++x)
            for (int y = 12; y < crackY(x); ++y) c.set(x, y, kDarkGrey);
        c.rect(11, 14, 3, 3, kPetBlue);
        c.set(12, 15, kPetYellow);
        c.rect(18, 14, 3, 3, kPetBlue);
        c.set(19, 15, kPetYellow);
        c.draw(eggPart(e, true), 0, -6);
        break;
    }
    default: {
        // Out he comes, wearing the top of his shell.
        const Canvas e = egg(0);
        // The pet comes before the bottom shell, which then hides his lower body and makes him
        // stand in it.
        closeUp(c, {.mouth = PetMouth::grin}, armsAt({-14, 5}, {14, 5}), {15.5, 11.5});
        Canvas bottom = eggPart(e, false);
        c.draw(bottom, 0, 3);
        const Canvas top = eggPart(e, true);
        Canvas hat(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (top.painted(x, y)) hat.set(x, y - 12, top.at(x, y));
        // Moved up by 12, the shell's torn rim lies in rows 4 and 6, just over the top of the
        // head, which begins at 11.5 - 8 = 3.5.
        c.draw(hat, 0, 0);
        for (const auto& [x, y] : {std::pair{2, 3}, std::pair{27, 2}, std::pair{1, 20}, std::pair{28, 19}}) {
            // Four pixels around an empty centre make each spark a small diamond.
            c.set(x, y, kPetYellow);
            c.set(x - 1, y + 1, kPetYellow);
            c.set(x + 1, y + 1, kPetYellow);
            c.set(x, y + 2, kPetYellow);
        }
        break;
    }
    }
    return c.opaque(kWhite);
}

// --- Meals ---------------------------------------------------------------

void apple(Canvas& c, int x, int y, int bites)
{
    // From three bites on only the core is left, a drawing of its own without the outline below.
    // Eating passes frame - 1, so its fourth frame gets here.
    if (bites >= 3) {
        stamp(c, x, y,
              {"...g...", "...kg..", "..aa...", "...w...", "...w...", "..waa..", "..aa..."},
              {{'a', kApple}, {'g', kLeaf}, {'k', kDarkBrown}, {'w', kEggShell}});
        return;
    }
    // A layer of its own lets the bites erase apple without making holes in the pet, and lets the
    // outline follow the bitten edge.
    Canvas a(c.width(), c.height());
    stamp(a, x, y,
          {"...g...", "..kgg..", ".aakaa.", "aaaaaaa", "aaaaaaa", "aaaaaaa", ".aa.aa."},
          {{'a', kApple}, {'g', kLeaf}, {'k', kDarkBrown}});
    a.set(x + 1, y + 3, kShadesShine);
    for (int b = 0; b < bites; ++b) {
        // Bites go down the left side, the one facing the pet, two rows apart: the first at y + 3,
        // the second at y + 5.
        const int by = y + 3 + b * 2;
        a.ellipse(x + 0.5, by + 0.5, 1.8, 1.4, kClear);
        a.ellipse(x + 0.5, by + 0.5, 1.8, 1.4, kClear);
        for (int j = -1; j <= 2; ++j) {
            a.set(x, by + j, kClear);
            a.set(x + 1, by + j, kClear);
        }
        // A strip of pale flesh marks the edge of the bite.
        a.set(x + 2, by, kEggShell);
        a.set(x + 2, by + 1, kEggShell);
    }
    a.outline(kBlack);
    c.draw(a, 0, 0);
}

QImage eating(int frame)
{
    Canvas c = screen();
    // Odd frames open the mouth and even ones chew, with a blush.
    const bool chewing = frame % 2 == 0;
    // The right hand ends at 15.5 + 9 = 24.5 across and 19.5 down, just under the middle of the
    // apple, which is drawn afterwards in columns 21 to 27.
    closeUp(c, {.mouth = chewing ? PetMouth::chew : PetMouth::grin, .blush = chewing}, armsAt({-14, 12}, {9, 10}));
    apple(c, 21, 10, frame - 1);
    return c.opaque(kWhite);
}

// --- Exercise ------------------------------------------------------------

void barbell(Canvas& c, int y)
{
    c.rect(2, y, 27, 1, kDarkGrey);
    // Both weights are 7 high and centred on the bar's row, so y alone places the whole barbell.
    for (int x : {1, 26}) {
        c.rect(x, y - 3, 4, 7, kDarkGrey);
        c.frame(x, y - 3, 4, 7, kBlack);
    }
}

QImage exercise(int frame)
{
    Canvas c = screen();
    if (frame == 1) {
        // Pressed up: arms high, a drop of sweat.
        closeUp(c, {.eyes = PetEyes::squeezed, .mouth = PetMouth::grin}, armsAt({-11, -5}, {11, -5}), {15.5, 13});
        // The bar is placed apart from the arms, so the two must be moved together: here the hands
        // are at 13 - 5 = 8 and the bar in row 5; in the other frame the hands are at 20.5 and the
        // bar in row 22.
        barbell(c, 5);
        c.set(27, 12, kSweat);
        c.rect(26, 13, 3, 2, kSweat);
    } else {
        closeUp(c, {.mouth = PetMouth::oh}, armsAt({-11, 10}, {11, 10}), {15.5, 10.5});
        barbell(c, 22);
    }
    return c.opaque(kWhite);
}

// --- Sleep ---------------------------------------------------------------

QImage sleeping(int frame)
{
    Canvas c = screen();
    closeUp(c, {.eyes = PetEyes::closed, .mouth = PetMouth::oh}, armsAt({-9, 16}, {9, 16}), {14.5, 12.5});
    const QRgb z = kPetBlue;
    // The letters add up: the first frame shows one, the third all three.
    if (frame >= 1) drawText(c, 23, 2, "Z", z, Face::tiny);
    if (frame >= 2) drawText(c, 27, 0, "Z", z, Face::tiny);
    if (frame >= 3) drawText(c, 20, -1, "Z", z, Face::tiny);
    return c.opaque(kWhite);
}

// --- Droppings -----------------------------------------------------------

void heap(Canvas& c, int x, int y)
{
    // The shape is seven rows high, so from row 24 it ends on the picture's last row, 30.
    stamp(c, x, y,
          {"...d...", "..dbd..", "..dlbd.", ".dbbbbd", ".dlbbbd", "dbbbbbbd", "dddddddd"},
          {{'d', kDarkBrown}, {'b', kBrown}, {'l', kLightBrown}});
}

QImage dropping(int frame)
{
    Canvas c = screen();
    switch (frame) {
    case 1:
        closeUp(c, {.eyes = PetEyes::squeezed, .mouth = PetMouth::flat}, armsAt({-12, 15}, {12, 15}), {15.5, 11.5});
        break;
    case 2:
        closeUp(c, {.eyes = PetEyes::squeezed, .mouth = PetMouth::frown, .blush = true}, armsAt({-12, 16}, {12, 16}),
                {15.5, 12.5});
        c.rect(27, 4, 2, 3, kSweat);
        c.rect(2, 5, 2, 3, kSweat);
        break;
    case 3:
        // He springs up from 12.5 to 8.5 and moves left, which leaves the lower right corner free
        // for the heap.
        closeUp(c, {.eyes = PetEyes::wide, .mouth = PetMouth::oh}, armsAt({-13, 6}, {13, 6}), {13.5, 8.5});
        heap(c, 22, 24);
        break;
    default:
        closeUp(c, {.mouth = PetMouth::grin, .blush = true}, armsAt({-13, 8}, {13, 8}), {12.5, 9.5});
        heap(c, 22, 24);
        for (int i = 0; i < 3; ++i) c.set(23 + i * 2, 21 - (i % 2), kStink);
        stamp(c, 22, 16, {".#...#", "#...#.", ".#...#", "#...#."}, {{'#', kStink}});
        break;
    }
    return c.opaque(kWhite);
}

// --- Death ---------------------------------------------------------------

void ghost(Canvas& c, int dy, bool halo)
{
    // Drawn on a clear layer so that notches can be cut in the hem without erasing the figure
    // beneath. All rows add dy, so the ghost rises as one piece.
    Canvas g(kSize, kSize);
    g.ellipse(15.5, 8.5 + dy, 8, 5.5, kGhost);
    g.rect(10, 9 + dy, 11, 6, kGhost);
    // Clears columns 10, 11, 14, 15, 18 and 19 to leave a ragged hem. This comes before the
    // outline, which then runs into the notches.
    for (int x = 10; x < 21; ++x)
        if ((x / 2) % 2) g.set(x, 14 + dy, kClear);
    g.outline(kSmoke);
    g.rect(12, 7 + dy, 2, 2, kSmokeDark);
    g.rect(18, 7 + dy, 2, 2, kSmokeDark);
    g.rect(14, 11 + dy, 3, 1, kSmokeDark);
    c.draw(g, 0, 0);
    // The halo goes straight on the picture, so it has no outline.
    if (halo) {
        c.rect(12, 1 + dy, 8, 1, kPetYellow);
        c.set(11, 2 + dy, kPetYellow);
        c.set(20, 2 + dy, kPetYellow);
    }
}

QImage death(int frame)
{
    Canvas c = screen();
    // Sad, then still and grey; he sinks while his ghost rises out of him.
    const PetLook still{.eyes = PetEyes::crosses, .mouth = PetMouth::frown, .body = kPetShade};
    // Over frames 2 to 4 the head sinks from 12.5 to 17.5 to 23.5, while the ghost's shift goes
    // from -1 to -3 and pulls the two apart. The last frame shows the ghost alone.
    switch (frame) {
    case 1:
        closeUp(c, {.eyes = PetEyes::closed, .mouth = PetMouth::frown}, armsAt({-9, 17}, {9, 17}), {15.5, 10.5});
        c.rect(10, 12, 1, 2, kSweat);
        break;
    case 2:
        closeUp(c, still, armsAt({-8, 18}, {8, 18}), {15.5, 12.5});
        break;
    case 3:
        closeUp(c, still, armsAt({-8, 18}, {8, 18}), {15.5, 17.5});
        ghost(c, -1, false);
        break;
    case 4:
        closeUp(c, still, armsAt({-8, 18}, {8, 18}), {15.5, 23.5});
        ghost(c, -3, false);
        break;
    default:
        ghost(c, 3, true);
        break;
    }
    return c.opaque(kWhite);
}

QImage gameOver()
{
    Canvas c = screen();
    Canvas stone(kSize, kSize);
    stone.ellipse(15.5, 9.5, 10, 8, kStone);
    // The slab is as wide as the ellipse above it and starts at its middle, so the rounded top
    // runs into straight sides.
    stone.rect(6, 9, 20, 19, kStone);
    // Shades one column near the right edge. Rows where the stone has no pixel stay clear, or the
    // outline that follows would ring them too.
    for (int y = 3; y < 28; ++y) stone.set(24, y, stone.painted(24, y) ? kStoneDark : kClear);
    stone.outline(kBlack);
    c.draw(stone, 0, 0);
    drawText(c, 8, 8, "GAME", kBlack, Face::tiny);
    drawText(c, 8, 15, "OVER", kBlack, Face::tiny);
    // The grass covers the stone's bottom line in row 28, so the stone seems to stand in the
    // ground.
    c.rect(0, 28, kSize, 3, kLeaf);
    for (int x = 1; x < kSize; x += 3) c.set(x, 27, kLeaf);
    stamp(c, 2, 23, {".r.", "rkr", ".r.", ".g."}, {{'r', kApple}, {'k', kPetYellow}, {'g', kLeaf}});
    stamp(c, 26, 23, {".b.", "bkb", ".b.", ".g."}, {{'b', kPetBlue}, {'k', kPetYellow}, {'g', kLeaf}});
    return c.opaque(kWhite);
}

}  // namespace

QImage restingPet()
{
    Canvas c = screen();
    // spreadArms also gives feet, but they come out near row 43, below the 31 rows of the picture.
    closeUp(c, {}, spreadArms(closeUpBuild()));
    return c.opaque(kWhite);
}

// Enters the drawing functions themselves under their names, without calling them here. The counts
// go with the frame choices above: born and death name four frames and leave the fifth to their
// default case, and dropping leaves its fourth. A new frame needs both its own case and a higher
// count, or it would repeat the default picture.
void addPetFrames(Pictures& p)
{
    p.runtime["normal"] = restingPet;
    p.runtime["GameOver"] = gameOver;
    addFrames(p.runtime, "Born", 5, born);
    addFrames(p.runtime, "Eating", 4, eating);
    addFrames(p.runtime, "Exercise", 2, exercise);
    addFrames(p.runtime, "Sleep", 3, sleeping);
    addFrames(p.runtime, "QuibboCrap", 4, dropping);
    addFrames(p.runtime, "Death", 5, death);
}

}  // namespace gen
