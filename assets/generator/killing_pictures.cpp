// The Killing Ground's pet, in colour on the window's cyan, and the three
// frames of his explosion when the player hits him.

#include "assets/generator/pet_figure.h"
#include "assets/generator/pictures.h"

#include <cmath>

namespace gen {
namespace {

constexpr int kW = 52, kH = 45;
constexpr QPointF kHead{26, 12};

// Colours the pixels that lie within an edge swinging between inner and outer as the angle goes
// round; other pixels keep what they had. The absolute cosine peaks once every half turn of its
// argument, so multiplying the angle by points / 2 gives exactly that many tips. With 12 points
// there is a tip at 0 degrees, a notch at 15 and the next tip at 30.
void star(Canvas& c, QPointF centre, double outer, double inner, int points, QRgb colour)
{
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
            const double a = std::atan2(dy, dx) * points / 2;
            const double edge = inner + (outer - inner) * std::abs(std::cos(a));
            if (std::hypot(dx, dy) <= edge) c.set(x, y, colour);
        }
}

QImage killingPet()
{
    Canvas c(kW, kH, kCyan);
    drawFrontPet(c, kHead, fullBuild(), {.eyes = PetEyes::yellowBlue, .mouth = PetMouth::grin}, spreadArms(fullBuild()));
    return c.opaque(kCyan);
}

// Each frame is built from back to front on solid cyan, so the order of the calls decides what
// stays visible.
QImage boom(int frame)
{
    Canvas c(kW, kH, kCyan);
    switch (frame) {
    case 1: {
        // The hit: a white flash behind him, his eyes wide.
        star(c, {26, 22}, 30, 17, 12, kFlame);
        // The same centre and number of points make the tips line up with the larger star behind,
        // which shows as an even rim.
        star(c, {26, 22}, 24, 14, 12, kWhite);
        Limbs limbs = spreadArms(fullBuild());
        limbs.leftHand = {-17, -6};
        limbs.rightHand = {17, -6};
        drawFrontPet(c, kHead, fullBuild(), {.eyes = PetEyes::wide, .mouth = PetMouth::oh}, limbs);
        break;
    }
    case 2:
        star(c, {26, 22}, 26, 16, 10, kDeepRed);
        star(c, {26, 22}, 21, 13, 10, kFire);
        c.ellipse(26, 22, 11, 10, kFlame);
        c.ellipse(26, 22, 5, 5, kWhite);
        break;
    default: {
        // Smoke, a few white bits flying, and two eyes blinking out of it.
        for (const auto& [x, y, r] : {std::tuple{26.0, 24.0, 12.0}, std::tuple{16.0, 28.0, 8.0}, std::tuple{36.0, 27.0, 9.0},
                                      std::tuple{22.0, 15.0, 8.0}, std::tuple{32.0, 16.0, 7.0}})
            c.ellipse(x, y, r, r * 0.85, kSmokeDark);
        // The lighter puffs are smaller and sit one or two pixels higher than the dark ones they
        // cover, so a dark edge is left below. They need their own loop after the dark one, or
        // later dark puffs would paint over them.
        for (const auto& [x, y, r] : {std::tuple{25.0, 22.0, 10.0}, std::tuple{16.0, 26.0, 6.0}, std::tuple{35.0, 25.0, 7.0},
                                      std::tuple{21.0, 14.0, 6.0}})
            c.ellipse(x, y, r, r * 0.85, kSmoke);
        c.rect(21, 20, 3, 3, kWhite);
        c.rect(29, 20, 3, 3, kWhite);
        c.set(22, 21, kBlack);
        c.set(30, 21, kBlack);
        for (const auto& [x, y] : {std::pair{4, 6}, std::pair{45, 9}, std::pair{6, 38}, std::pair{44, 36}}) {
            c.rect(x, y, 4, 2, kWhite);
            c.frame(x - 1, y - 1, 6, 4, kBlack);
            c.rect(x, y, 4, 2, kWhite);
        }
        break;
    }
    }
    return c.opaque(kCyan);
}

}  // namespace

void addKillingPictures(Pictures& p)
{
    p.layout["killing_pet"] = killingPet;
    addFrames(p.runtime, "BoomQuibbo", 3, boom);
}

}  // namespace gen
