#include "race/form4.h"
#include "race/form5.h"

#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The race's windows through the real Qt view, with the game's own pictures.
class RaceView : public ::testing::Test {
protected:
    RaceView() { t.game.setView(&view); }

    QWidget* top(const tk::Window& w) { return view.topLevelOf(w); }
    QWidget* widget(const tk::Window& w, const char* name) { return top(w)->findChild<QWidget*>(name); }
    QImage grab(const tk::Window& w) { return widget(w, "canvas")->grab().toImage(); }
    static QColor at(const QImage& img, qb::Twips x, qb::Twips y) { return img.pixelColor(qb::toPixels(x), qb::toPixels(y)); }

    race::Form4& runningRace()
    {
        race::Form4Vars& v = t.game.vars<race::Form4Vars>();
        v.NN = race::kHopscotch;
        v.Bet = 10;
        pet::Form1Vars& pet = t.game.vars<pet::Form1Vars>();
        pet.Energy = 50;
        pet.Strength = 50;
        t.game.show<race::Form4>();
        race::Form4& r = *t.game.existing<race::Form4>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(top(r)));
        return r;
    }

    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = QB_ASSET_DIR, .pictures = &pictures}};
    qtview::QtView view;
};

}  // namespace

// The focus chain runs Option1, Option2, OK, the bar, Option3, as declared; a
// focused option is not chosen by its focus, an arrow key chooses the next one.
TEST_F(RaceView, TheBetWindowKeepsItsTabOrderAndFocusChoosesNothing)
{
    race::Form5& w = t.game.window<race::Form5>();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top(w)));
    QWidget* option1 = widget(w, "Option1");
    QStringList order;
    for (QWidget* f = option1; order.size() < 5; f = f->nextInFocusChain()) order << f->objectName();
    EXPECT_EQ(order, QStringList({"Option1", "Option2", "Command1", "HScroll1", "Option3"}));

    option1->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(option1->hasFocus());
    EXPECT_FALSE(w.Option1.value());
    w.Option1.choose();
    QCoreApplication::processEvents();
    QTest::keyClick(option1, Qt::Key_Down);
    EXPECT_TRUE(w.Option2.value());
    EXPECT_FALSE(w.Option1.value());
}

// The track as it stands: green, the finish line black with white hatching, the
// lights out until the countdown lights red.
TEST_F(RaceView, TheTrackShowsItsFinishLineAndTheRedLight)
{
    race::Form4& r = runningRace();
    QImage img = grab(r);
    ASSERT_EQ(img.size(), QSize(416, 243));
    EXPECT_EQ(at(img, 2947, 1267), QColor(0, 128, 0));  // where the red light will be
    int black = 0, white = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 377; x < 384; ++x) {
            const QColor c = img.pixelColor(x, y);
            black += c == QColor(Qt::black);
            white += c == QColor(Qt::white);
        }
    EXPECT_GT(black, 500);
    EXPECT_GT(white, 200);

    t.advance(1000);
    EXPECT_EQ(at(grab(r), 2947, 1267), QColor(Qt::red));
}

// Typed keys reach the race window through Qt and move the pet's runner.
TEST_F(RaceView, KeysTypedIntoTheRaceWindowMoveThePet)
{
    race::Form4& r = runningRace();
    t.advance(4000);
    QTest::keyClicks(top(r), "qwqw");
    EXPECT_EQ(r.Image1.left(), 480 + 4 * 50);
}
