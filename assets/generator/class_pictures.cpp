// The class: the pet, Chubs, Hopscotch and Spunky at their desks, and the
// teacher at the edge of the green board; 65 × 50 each, on white.

#include "assets/generator/classmates.h"
#include "assets/generator/pet_figure.h"
#include "assets/generator/pictures.h"
#include "assets/generator/pixel_font.h"

namespace gen {
namespace {

constexpr int kW = 65, kH = 50;
constexpr int kDeskTop = 33;

Canvas room() { return Canvas(kW, kH, kWhite); }

// The desk in front of the pupil: a top, a front panel and two legs.
void desk(Canvas& c)
{
    Canvas d(kW, kH);
    d.rect(6, kDeskTop, 53, 4, kDesk);
    d.rect(9, kDeskTop + 4, 47, 8, kDeskDark);
    d.rect(11, kDeskTop + 12, 3, 4, kDeskDark);
    d.rect(51, kDeskTop + 12, 3, 4, kDeskDark);
    d.outline(kBlack);
    c.draw(d, 0, 0);
    c.rect(7, kDeskTop, 51, 1, rgb(210, 150, 90));
    c.rect(14, kDeskTop + 7, 37, 1, kDesk);
}

QImage classPet()
{
    Canvas c = room();
    Limbs limbs = spreadArms(fullBuild());
    limbs.leftHand = {-12, 21};
    limbs.rightHand = {12, 21};
    drawFrontPet(c, {32.5, 13}, fullBuild(), {}, limbs);
    desk(c);
    return c.opaque(kWhite);
}

QImage classChubs()
{
    Canvas c = room();
    drawChubs(c, {32.5, 22}, 0.95, {});
    desk(c);
    return c.opaque(kWhite);
}

QImage classHopscotch()
{
    Canvas c = room();
    drawHopscotch(c, {32.5, 18}, 13, {.legLength = 6});
    desk(c);
    return c.opaque(kWhite);
}

QImage classSpunky()
{
    Canvas c = room();
    drawSpunky(c, {17, 42}, 1.05, {});
    desk(c);
    return c.opaque(kWhite);
}

QImage classTeacher()
{
    Canvas c = room();
    // The board runs off the right edge, as the window does.
    Canvas board(kW, kH);
    board.rect(38, 3, 27, 34, kBoard);
    board.outline(kBlack);
    c.draw(board, 0, 0);
    c.rect(37, 2, 28, 2, kDeskDark);
    c.rect(37, 37, 28, 2, kDeskDark);
    drawText(c, 41, 8, "ABC", kWhite, Face::tiny);
    drawText(c, 41, 16, "1+1", kWhite, Face::regular);
    c.rect(41, 29, 16, 1, kLightGrey);
    c.rect(56, 39, 4, 1, kWhite);
    drawTeacher(c, {18, 49});
    return c.opaque(kWhite);
}

}  // namespace

void addClassPictures(Pictures& p)
{
    p.layout["class_pet"] = classPet;
    p.layout["class_chubs"] = classChubs;
    p.layout["class_hopscotch"] = classHopscotch;
    p.layout["class_spunky"] = classSpunky;
    p.layout["class_teacher"] = classTeacher;
}

}  // namespace gen
