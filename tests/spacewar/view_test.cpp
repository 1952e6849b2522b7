#include "spacewar/form6.h"

#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using spacewar::Form6;

namespace {

// The duel through the real Qt view, with the game's own pictures.
class DuelView : public ::testing::Test {
protected:
    DuelView()
    {
        t.game.setView(&view);
        t.random.thenAlways(0);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.topLevelOf(f)));
    }

    QImage grab() { return view.topLevelOf(f)->findChild<QWidget*>("canvas")->grab().toImage(); }
    QImage layoutImage(const assets::LayoutPicture& p)
    {
        const tk::PicturePtr picture = pictures.embedded(p.name);
        EXPECT_TRUE(picture);
        return picture ? static_cast<const qtview::QtPicture&>(*picture).image() : QImage();
    }
    static bool rowIs(const QImage& img, int x, int y, int n, QColor c)
    {
        for (int i = 0; i < n; ++i)
            if (img.pixelColor(x + i, y) != c) return false;
        return true;
    }

    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = QB_ASSET_DIR, .pictures = &pictures}};
    qtview::QtView view;
    Form6& f = t.game.window<Form6>();
};

}  // namespace

// Black field, both jets pixel for pixel at their places, and the dotted line
// at half the outer width (207.5 px, right of the client's middle).
TEST_F(DuelView, ShowsTheJetsAndTheDottedLineOnBlack)
{
    const QImage img = grab();
    ASSERT_EQ(img.size(), QSize(407, 240));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(406, 239), QColor(Qt::black));
    EXPECT_EQ(img.copy(32, 96, 57, 43), layoutImage(assets::layout::jetPet).convertToFormat(img.format()));
    EXPECT_EQ(img.copy(293, 88, 57, 43), layoutImage(assets::layout::jetEnemy).convertToFormat(img.format()));

    int white = 0;
    for (int y = 0; y < img.height(); ++y) white += img.pixelColor(208, y) == QColor(Qt::white);
    EXPECT_GT(white, img.height() / 4);
    EXPECT_LT(white, img.height() * 3 / 4);
    for (int y = 0; y < img.height(); ++y) ASSERT_EQ(img.pixelColor(200, y), QColor(Qt::black)) << y;
}

// A laser in flight stands in front of the jet it crosses.
TEST_F(DuelView, ALaserInFlightIsDrawnInFrontOfTheJet)
{
    f.typeChar('s');
    EXPECT_TRUE(rowIs(grab(), 89, 98, 20, QColor(Qt::blue)));  // at the jet's right edge, 30 below its top

    f.BlueLaser[1].setLeft(4500);  // over the computer's jet
    const QImage jet = layoutImage(assets::layout::jetEnemy).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(rowIs(jet, 300 - 293, 98 - 88, 20, QColor(Qt::blue)));
    EXPECT_TRUE(rowIs(grab(), 300, 98, 20, QColor(Qt::blue)));
}
