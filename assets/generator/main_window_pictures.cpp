// The title window's neighbour, the pet's device: its casing, the pet, a
// dropping and the window icon.

#include "assets/generator/ascii_art.h"
#include "assets/generator/pet_figure.h"
#include "assets/generator/pet_frames.h"
#include "assets/generator/pictures.h"
#include "assets/generator/pixel_font.h"

#include <cmath>

namespace gen {
namespace {

// The casing's screen, where the pet's picture lies.
constexpr int kScreenX = 66, kScreenY = 53, kScreenSize = 30;

// The device: an upright egg, a little wider below, about 116 × 124 in the
// middle of the 164 × 126 picture, wide enough below for the floor strip.
bool inCasing(int x, int y)
{
    const double t = (y + 0.5 - 63.0) / 62.0;
    if (t <= -1 || t >= 1) return false;
    const double half = 57.5 * std::sqrt(1 - t * t) * (1 + 0.09 * t);
    return std::abs(x + 0.5 - 82.0) <= half;
}

QImage casing()
{
    Canvas c(164, 126, kWindowRed);
    Canvas shell(164, 126);
    for (int y = 0; y < 126; ++y)
        for (int x = 0; x < 164; ++x) {
            if (!inCasing(x, y)) continue;
            QRgb colour = kCasingBlue;
            if (!inCasing(x + 4, y + 4)) colour = kCasingDark;
            else if (!inCasing(x - 3, y - 4)) colour = kCasingLight;
            shell.set(x, y, colour);
        }
    // A gloss on the upper left.
    for (int y = 0; y < 126; ++y)
        for (int x = 0; x < 164; ++x) {
            const double dx = (x + 0.5 - 50) / 14.0, dy = (y + 0.5 - 34) / 7.0;
            if (dx * dx + dy * dy <= 1 && shell.at(x, y) == kCasingBlue) shell.set(x, y, kCasingLight);
        }
    // The black cap band across the top with the name.
    for (int y = 5; y < 22; ++y)
        for (int x = 0; x < 164; ++x)
            if (shell.painted(x, y)) shell.set(x, y, kBlack);
    const std::string_view name = "Quibbotron";
    drawText(shell, 82 - textWidth(name) / 2, 10, name, kWhite);
    shell.outline(kBlack);
    c.draw(shell, 0, 0);
    // The screen, sunk in a dark bezel.
    c.rect(kScreenX - 4, kScreenY - 4, kScreenSize + 8, kScreenSize + 8, kCasingDark);
    c.frame(kScreenX - 4, kScreenY - 4, kScreenSize + 8, kScreenSize + 8, kBlack);
    c.rect(kScreenX - 1, kScreenY - 1, kScreenSize + 2, kScreenSize + 2, kBlack);
    c.rect(kScreenX, kScreenY, kScreenSize, kScreenSize, kWhite);
    // Three buttons below the floor strip.
    for (int i = 0; i < 3; ++i) {
        Canvas button(164, 126);
        button.ellipse(62 + i * 20, 113.5, 4, 3.5, kPetYellow);
        button.set(60 + i * 20, 111, kWhite);
        button.outline(kBlack);
        c.draw(button, 0, 0);
    }
    return c.opaque(kWindowRed);
}

QImage dropping()
{
    Canvas c(10, 10, kWhite);
    stamp(c, 0, 0,
          {"..........",
           "....d.....",
           "...dbd....",
           "...dlbd...",
           "..dbbbbd..",
           "..dlbbbd..",
           ".dbbbbbbd.",
           ".dlbbbbbd.",
           "dbbbbbbbbd",
           "dddddddddd"},
          {{'d', kDarkBrown}, {'b', kBrown}, {'l', kLightBrown}});
    return c.opaque(kWhite);
}

// 32 × 32, sixteen colours at most, transparent around the figure: the pet
// spread out, edged in blue inside a black outline.
QImage icon()
{
    Canvas c(32, 32);
    const FrontBuild b = smallBuild();
    PetLook look{.eyes = PetEyes::square, .mouth = PetMouth::smile, .line = kPetBlue};
    Limbs limbs = spreadArms(b);
    limbs.leftHand = {-13, 3};
    limbs.rightHand = {13, 3};
    limbs.leftFoot = QPointF{-7, 20};
    limbs.rightFoot = QPointF{7, 20};
    drawFrontPet(c, {16, 8}, b, look, limbs);
    c.outline(kBlack, true);
    return c.image();
}

}  // namespace

void addMainWindowPictures(Pictures& p)
{
    p.layout["casing"] = casing;
    p.layout["pet"] = [] { return restingPet(); };
    p.layout["dropping"] = dropping;
    p.layout["icon"] = icon;
}

}  // namespace gen
