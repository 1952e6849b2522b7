#include "pet/form1.h"

#include "paint_recorder.h"
#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"

#include <QRegion>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using pet::Form1;
using qttesting::PaintRecorder;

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
    QWidget* canvas() { return view.topLevelOf(t.game.window<Form1>())->findChild<QWidget*>("canvas"); }
    QImage grab() { return canvas()->grab().toImage(); }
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

// A pet is left open for hours: at rest, nothing is painted after the first
// paint, and a blinking lamp repaints itself once per blink and nothing else.
TEST_F(PetView, APetAtRestPaintsOnlyTheBlinkingLamp)
{
    shownMainWindow();
    Form1& f = t.game.window<Form1>();
    t.advance(4000);  // born, and the check-up has shown the resting picture
    QTest::qWait(30);

    // Ten seconds in steps, Qt painting after each; returns how often the lamp changed.
    const auto tenSeconds = [&] {
        int lampChanges = 0;
        for (int step = 0; step < 100; ++step) {
            const qb::Color lamp = f.Shape1.fillColor();
            t.advance(100);
            QCoreApplication::processEvents();
            lampChanges += f.Shape1.fillColor() != lamp;
        }
        return lampChanges;
    };
    {
        PaintRecorder seen(canvas());
        tenSeconds();
        EXPECT_EQ(seen.paints, 0);
    }
    t.game.vars<pet::Form1Vars>().Money = 19;
    PaintRecorder seen(canvas());
    const int blinks = tenSeconds();
    EXPECT_GT(blinks, 15);
    EXPECT_EQ(seen.paints, blinks);
    EXPECT_EQ(seen.area, QRegion(3105 / 15, 180 / 15, 315 / 15, 315 / 15));
}
