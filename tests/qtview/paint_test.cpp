#include "view_probe.h"

#include <QWidget>

using viewprobe::ViewProbe;
using viewprobe::ViewTest;

namespace {

bool near(QColor a, QColor b) { return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30; }

int countColour(const QImage& img, const QRect& area, QColor c)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += near(img.pixelColor(x, y), c);
    return n;
}

int countDark(const QImage& img, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixelColor(x, y).lightness() < 100;
    return n;
}

}  // namespace

using ViewPaint = ViewTest;

// Each drawn control stands in its colours where its twips put it (15 twips a pixel).
TEST_F(ViewPaint, DrawnControlsStandWhereTheLayoutPutsThem)
{
    ViewProbe& w = shown();
    const QImage img = grab(w);
    ASSERT_EQ(img.size(), QSize(400, 300));
    struct Case {
        int x, y;
        Qt::GlobalColor colour;
        const char* what;
    };
    const Case cases[] = {
        {50, 40, Qt::red, "inside the opaque red box"},
        {19, 40, Qt::white, "left of the red box: the back colour"},
        {80, 40, Qt::white, "first pixel right of the red box"},
        {250, 50, Qt::green, "middle of the circle"},
        {222, 22, Qt::white, "corner of the circle's square: outside the circle"},
        {205, 50, Qt::white, "the circle keeps the smaller side, centred"},
        {321, 50, Qt::blue, "inside a 3 px border"},
        {350, 50, Qt::white, "a transparent shape shows what lies behind"},
        {21, 101, Qt::yellow, "the label's opaque back colour"},
        {180, 120, Qt::blue, "a stretched picture fills its image"},
        {80, 200, Qt::red, "the 2 px line"},
        {350, 180, Qt::white, "a hidden label"},
        {180, 180, Qt::white, "a media object shows nothing"},
        {200, 280, Qt::red, "a point set by the window"},
        {385, 110, Qt::white, "an option button's back colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(img.pixelColor(c.x, c.y), c.colour)) << img.pixelColor(c.x, c.y).name().toStdString();
    }
}

// The upward hatch draws fill-coloured diagonals over the opaque back colour.
TEST_F(ViewPaint, HatchedRectangleShowsFillAndBackColours)
{
    ViewProbe& w = shown();
    const QImage img = grab(w);
    const QRect inside(102, 22, 76, 56);
    const int blue = countColour(img, inside, Qt::blue);
    const int white = countColour(img, inside, Qt::white);
    EXPECT_GT(blue, inside.width() * inside.height() / 20);
    EXPECT_GT(white, inside.width() * inside.height() / 2);
    // Upward: from lower left to upper right, so the pixel up and right of a line pixel is on it too.
    int rising = 0, falling = 0;
    for (int y = inside.top() + 1; y < inside.bottom(); ++y)
        for (int x = inside.left() + 1; x < inside.right(); ++x) {
            if (!near(img.pixelColor(x, y), Qt::blue)) continue;
            rising += near(img.pixelColor(x + 1, y - 1), Qt::blue);
            falling += near(img.pixelColor(x + 1, y + 1), Qt::blue);
        }
    EXPECT_GT(rising, 4 * falling);
}

// A label's text stands on its back colour in its fore colour, and wraps at its width.
TEST_F(ViewPaint, LabelTextStandsInItsBoxAndWraps)
{
    ViewProbe& w = shown();
    const QImage img = grab(w);
    const QRect sign(20, 100, 120, 30);
    EXPECT_GT(countColour(img, sign, Qt::yellow), sign.width() * sign.height() / 2);
    EXPECT_GT(countDark(img, sign), 20);

    const QRect firstLine(20, 140, 60, 13);
    const QRect secondLine(20, 154, 60, 13);
    EXPECT_GT(countDark(img, firstLine), 10);
    EXPECT_GT(countDark(img, secondLine), 10);
    EXPECT_EQ(countDark(img, QRect(81, 140, 40, 40)), 0) << "text outside the label";
}

// A carriage return in a caption breaks the line.
TEST_F(ViewPaint, CarriageReturnBreaksALabelLine)
{
    ViewProbe& w = shown();
    w.Sign.setCaption("Hi\rthere");
    w.Sign.setHeight(900);
    t.game.dispatch([] {});
    const QImage img = grab(w);
    EXPECT_GT(countDark(img, QRect(20, 120, 120, 18)), 10);
}

// A dotted line alternates its colour with gaps along its length.
TEST_F(ViewPaint, DottedLineLeavesGaps)
{
    ViewProbe& w = shown();
    const QImage img = grab(w);
    const QRect line(20, 210, 120, 1);
    const int dark = countDark(img, line);
    EXPECT_GT(dark, 20);
    EXPECT_LT(dark, 100);
}

// A window's own picture (the title art) lies behind everything, unscaled from
// the top-left corner.
TEST_F(ViewPaint, TheWindowsPictureStandsBehindItsControls)
{
    ViewProbe& w = shown();
    t.game.dispatch([&] { w.setPicture(viewprobe::solidPicture(30, 30, Qt::magenta)); });
    const QImage img = grab(w);
    EXPECT_TRUE(near(img.pixelColor(10, 10), Qt::magenta));
    EXPECT_TRUE(near(img.pixelColor(29, 10), Qt::magenta));
    EXPECT_TRUE(near(img.pixelColor(30, 10), Qt::white));
    EXPECT_TRUE(near(img.pixelColor(25, 25), Qt::red));  // the red box in front of it
}
