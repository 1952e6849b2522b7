#include "ending/you_win.h"

#include "qtview/file_filter.h"
#include "qtview/fonts.h"
#include "qtview/qt_pictures.h"
#include "qtview/qt_view.h"
#include "toolkit/testing/test_game.h"

#include <QFontMetrics>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using ending::YouWin;

namespace {

// The winning window through the real Qt view, with the game's own pictures.
class EndingView : public ::testing::Test {
protected:
    EndingView() { t.game.setView(&view); }

    YouWin& shown()
    {
        YouWin& w = t.game.window<YouWin>();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.topLevelOf(w)));
        return w;
    }
    QColor at(qb::Twips x, qb::Twips y)
    {
        QCoreApplication::processEvents();
        const QImage img =
            view.topLevelOf(t.game.window<YouWin>())->findChild<QWidget*>("canvas")->grab().toImage();
        return img.pixelColor(qb::toPixels(x), qb::toPixels(y));
    }

    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = QB_ASSET_DIR, .pictures = &pictures}};
    qtview::QtView view;
};

}  // namespace

// A point shows its burst's colour, red as red (the colours are &H00BBGGRR),
// and the point it left is white again.
TEST_F(EndingView, APointInItsBurstsColourAndTheErasedOneWhite)
{
    YouWin& w = shown();
    for (const float r : {0.999f, 0.0f, 0.0f}) t.random.push(r);  // red 254, no green, no blue
    for (int p = 0; p < ending::Fireworks::ParticleCount; ++p) {
        t.random.push(0.6f);  // dx 15
        t.random.push(0.2f);  // dy -16
    }
    t.game.dispatch([&] { w.BlowReset(600, 3300); });
    t.advance(55);
    t.advance(55);
    EXPECT_EQ(at(630, 3300 - 16 - 15), QColor(254, 0, 0));
    EXPECT_EQ(at(615, 3300 - 15), QColor(Qt::white));
}

// The credits wrap within their label at its font and end inside it.
TEST_F(EndingView, TheCreditsFitTheirLabel)
{
    const YouWin& w = shown();
    const QFontMetrics metrics(qtview::qtFont(w.Label1.font()));
    const QRect box(0, 0, qb::toPixels(w.Label1.width()), 100000);
    const QRect text = metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                            qtview::qtLines(w.Label1.caption()));
    EXPECT_LE(text.height(), qb::toPixels(w.Label1.height()));
    EXPECT_LE(text.width(), box.width());
    EXPECT_GT(text.height(), qb::toPixels(w.Label1.height()) / 2) << "credits worth scrolling for";
}
