#include "scenes/form11.h"
#include "scenes/form14.h"

#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Both windows through the real Qt view, with the game's own pictures.
class ScenesView : public ::testing::Test {
protected:
    ScenesView() { t.game.setView(&view); }

    template <class W>
    W& shown()
    {
        W& w = t.game.window<W>();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.topLevelOf(w)));
        return w;
    }
    QImage grab(const tk::Window& w) const
    {
        return view.topLevelOf(w)->findChild<QWidget*>("canvas")->grab().toImage();
    }
    // The colour at a point given in twips of the client area.
    static QColor at(const QImage& img, qb::Twips x, qb::Twips y)
    {
        return img.pixelColor(qb::toPixels(x), qb::toPixels(y));
    }
    // How many dark pixels lie in a rectangle given in twips.
    static int darkPixels(const QImage& img, const tk::Rect& r)
    {
        int n = 0;
        for (int y = qb::toPixels(r.top); y < qb::toPixels(r.top + r.height); ++y)
            for (int x = qb::toPixels(r.left); x < qb::toPixels(r.left + r.width); ++x)
                n += img.pixelColor(x, y).lightness() < 64;
        return n;
    }

    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = {}, .pictures = &pictures}};
    qtview::QtView view;
};

const QColor kGrey(0x80, 0x80, 0x80);

}  // namespace

// The layout lies front to back: the stripe over the road, the lamps and the
// radio display over the panel, the window cyan around them.
TEST_F(ScenesView, CarRideStacksItsLayoutFromTheFront)
{
    scenes::Form11& f = shown<scenes::Form11>();
    const QImage img = grab(f);
    EXPECT_EQ(img.size(), QSize(340, 238));
    EXPECT_EQ(at(img, 5050, 300), QColor(Qt::cyan));
    EXPECT_EQ(at(img, 2385 + 680, 2520 + 97), QColor(Qt::yellow));  // the stripe
    EXPECT_EQ(at(img, 300, 2000), kGrey);                           // the road
    EXPECT_EQ(at(img, 2160 + 97, 1440 + 97), QColor(Qt::red));      // the bottom lamp
    EXPECT_EQ(at(img, 2115 + 165, 630 + 165), QColor(Qt::white));   // the top lamp
    EXPECT_EQ(at(img, 2300, 1380), QColor(Qt::blue));               // the panel between them
    EXPECT_EQ(at(img, 135 + 45, 585 + 45), QColor(Qt::black));      // the radio display's ground

    f.VScroll1.scrollByPlayer(0);
    EXPECT_EQ(at(grab(f), 2115 + 165, 630 + 165), QColor(Qt::red));
}

// After 16 ticks only the picture that does not shrink is left to be seen.
TEST_F(ScenesView, ShrinkingPictureIsGoneAfterSixteenTicks)
{
    scenes::Form14& f = shown<scenes::Form14>();
    const tk::Rect shrinking{840, 840, 780, 675};
    const tk::Rect still{0, 0, 780, 675};
    QImage img = grab(f);
    EXPECT_GT(darkPixels(img, shrinking), 0);
    EXPECT_GT(darkPixels(img, still), 0);

    t.advance(16 * tk::kTimerResolutionMs);
    img = grab(f);
    EXPECT_EQ(darkPixels(img, shrinking), 0);
    EXPECT_GT(darkPixels(img, still), 0);
    EXPECT_EQ(at(img, 840 + 390, 840 + 337), QColor(Qt::white));
}
