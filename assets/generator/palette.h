/*
 * Packs red, green and blue into opaque QRgb constants at compile time. The drawing code uses them
 * as paint and also compares pixels with them: the profile pet's band looks for pixels in the body
 * colour, which is white by default. Such tests are exact, so two constants that are told apart in
 * a picture must keep different values.
 */
#pragma once
// The colours of the game's art, named once. Grounds match the window colours
// the pictures stand on, so a picture's edge never shows on its window.

#include <QRgb>

namespace gen {

// Sets alpha to 255 and joins the channels with OR: rgb(255, 140, 0) is 0xFFFF8C00. Nothing is
// clamped, so each channel must lie in 0 to 255; a larger one would spill into its neighbour.
constexpr QRgb rgb(int r, int g, int b) { return 0xFF000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b); }

// Window grounds.
inline constexpr QRgb kWindowRed = rgb(255, 0, 0);
inline constexpr QRgb kGrass = rgb(0, 128, 0);
inline constexpr QRgb kCyan = rgb(0, 255, 255);
// Both the pet's default body and the ground of his device frames, so there only his outline parts
// him from the screen.
inline constexpr QRgb kWhite = rgb(255, 255, 255);
inline constexpr QRgb kBlack = rgb(0, 0, 0);
inline constexpr QRgb kRoadGrey = rgb(128, 128, 128);

// Greys and shading.
inline constexpr QRgb kLightGrey = rgb(200, 200, 208);
inline constexpr QRgb kMidGrey = rgb(150, 150, 160);
inline constexpr QRgb kDarkGrey = rgb(80, 80, 90);
inline constexpr QRgb kPetShade = rgb(214, 222, 236);  // the pet's white in shadow

// The pet.
inline constexpr QRgb kPetBlue = rgb(36, 84, 232);
inline constexpr QRgb kPetYellow = rgb(255, 224, 32);
inline constexpr QRgb kMouth = rgb(150, 12, 24);
// Also the single light pixel inside a wide grin.
inline constexpr QRgb kBlush = rgb(255, 150, 170);

// The classmates.
inline constexpr QRgb kHopYellow = rgb(255, 222, 40);
inline constexpr QRgb kHopShade = rgb(222, 170, 16);
inline constexpr QRgb kShadesRed = rgb(228, 24, 32);
// Also the shine on the apple he eats.
inline constexpr QRgb kShadesShine = rgb(255, 140, 140);
inline constexpr QRgb kChubsBlue = rgb(150, 210, 255);
inline constexpr QRgb kChubsShade = rgb(100, 166, 230);
inline constexpr QRgb kNoseRed = rgb(232, 32, 40);
inline constexpr QRgb kSpunkyBlue = rgb(40, 70, 220);
inline constexpr QRgb kSpunkyShade = rgb(24, 40, 150);
inline constexpr QRgb kFeelerRed = rgb(240, 30, 30);
inline constexpr QRgb kTeacherCyan = rgb(170, 240, 240);
inline constexpr QRgb kTeacherShade = rgb(110, 200, 205);
inline constexpr QRgb kBullyYellow = rgb(250, 230, 60);
inline constexpr QRgb kBullyShade = rgb(210, 180, 20);
inline constexpr QRgb kBullyGreen = rgb(40, 220, 60);

// Things.
inline constexpr QRgb kBrown = rgb(128, 72, 24);
inline constexpr QRgb kDarkBrown = rgb(84, 44, 12);
inline constexpr QRgb kLightBrown = rgb(176, 112, 48);
inline constexpr QRgb kOrange = rgb(255, 140, 0);
inline constexpr QRgb kDarkOrange = rgb(200, 90, 0);
inline constexpr QRgb kFlame = rgb(255, 200, 40);
inline constexpr QRgb kFire = rgb(255, 96, 16);
inline constexpr QRgb kDeepRed = rgb(176, 16, 16);
// Also the ghost's outline; the darker smoke below gives it eyes and a mouth.
inline constexpr QRgb kSmoke = rgb(170, 170, 176);
inline constexpr QRgb kSmokeDark = rgb(110, 110, 118);
inline constexpr QRgb kApple = rgb(220, 24, 32);
// Also the grass and flower stalks at the grave.
inline constexpr QRgb kLeaf = rgb(40, 170, 40);
inline constexpr QRgb kMagic = rgb(200, 80, 255);
inline constexpr QRgb kMagicLight = rgb(255, 190, 255);
inline constexpr QRgb kFrog = rgb(80, 190, 60);
inline constexpr QRgb kFrogDark = rgb(40, 120, 30);
inline constexpr QRgb kSick = rgb(190, 230, 150);
inline constexpr QRgb kSky = rgb(150, 205, 255);
inline constexpr QRgb kBoard = rgb(24, 110, 60);
inline constexpr QRgb kDesk = rgb(176, 112, 56);
inline constexpr QRgb kDeskDark = rgb(120, 70, 30);
inline constexpr QRgb kBrick = rgb(180, 60, 40);
inline constexpr QRgb kBrickDark = rgb(130, 36, 24);
inline constexpr QRgb kCasingBlue = rgb(40, 90, 220);
inline constexpr QRgb kCasingLight = rgb(110, 160, 255);
inline constexpr QRgb kCasingDark = rgb(24, 50, 150);

}  // namespace gen
