#include "pet/form1.h"

#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using pet::Form1;

namespace {

// The main window through the real Qt view, with the game's own pictures.
class PetView : public ::testing::Test {
protected:
    PetView() { t.game.setView(&view); }

    QImage shownMainWindow()
    {
        Form1& f = t.game.window<Form1>();
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.topLevelOf(f)));
        return grab();
    }
    QImage grab() { return view.topLevelOf(t.game.window<Form1>())->findChild<QWidget*>("canvas")->grab().toImage(); }
    QImage layoutImage(const assets::LayoutPicture& p)
    {
        const tk::PicturePtr picture = pictures.embedded(p.name);
        EXPECT_TRUE(picture);
        return picture ? static_cast<const qtview::QtPicture&>(*picture).image() : QImage();
    }
    // The colour at a point given in twips of the client area.
    static QColor at(const QImage& img, qb::Twips x, qb::Twips y) { return img.pixelColor(qb::toPixels(x), qb::toPixels(y)); }

    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = QB_ASSET_DIR, .pictures = &pictures}};
    qtview::QtView view;
};

}  // namespace

// The device as the player first sees it: red ground to the corners, the pet on
// the casing's screen, the lamp white.
TEST_F(PetView, MainWindowShowsTheDeviceOnRed)
{
    const QImage img = shownMainWindow();
    ASSERT_EQ(img.size(), QSize(442, 286));
    for (const QPoint corner : {QPoint(0, 0), QPoint(441, 0), QPoint(0, 285), QPoint(441, 285)})
        EXPECT_EQ(img.pixelColor(corner), QColor(Qt::red)) << corner.x() << "," << corner.y();

    // The pet's picture, pixel for pixel, at 3015, 1875 (201, 125 px).
    const QImage pet = layoutImage(assets::layout::pet);
    EXPECT_EQ(img.copy(201, 125, 31, 31), pet.convertToFormat(img.format()));
    EXPECT_EQ(at(img, 3105 + 157, 180 + 157), QColor(Qt::white));  // the lamp's middle
}

// A blink tick turns the lamp red on the screen.
TEST_F(PetView, TheLampShowsRedAfterABlinkTick)
{
    shownMainWindow();
    Form1& f = t.game.window<Form1>();
    t.game.vars<pet::Form1Vars>().Money = 19;
    t.advance(1500);  // the check-up at 1000 starts the blink, its first tick at 1500
    ASSERT_EQ(f.Shape1.fillColor(), qb::colors::red);
    EXPECT_EQ(at(grab(), 3105 + 157, 180 + 157), QColor(Qt::red));
    t.advance(500);
    EXPECT_EQ(at(grab(), 3105 + 157, 180 + 157), QColor(Qt::white));
}

// The window's icon keeps its transparent ground.
TEST_F(PetView, TheIconHasATransparentGround)
{
    const QImage img = layoutImage(assets::layout::icon);
    EXPECT_EQ(img.size(), QSize(32, 32));
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(img.pixelColor(16, 16).alpha(), 255);
}
