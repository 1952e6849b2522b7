#include "paint_recorder.h"
#include "view_probe.h"

#include "qtview/pixels.h"

#include <QRegion>

#include <functional>
#include <string>

using qttesting::PaintRecorder;
using viewprobe::ViewProbe;
using viewprobe::ViewTest;

namespace {

class ViewRepaint : public ViewTest {
protected:
    ViewProbe& settled()
    {
        ViewProbe& w = shown();
        QTest::qWait(30);
        return w;
    }
};

// Pixels that differ between two pictures of the canvas.
QRegion differing(const QImage& a, const QImage& b)
{
    QRegion r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r += QRect(x, y, 1, 1);
    return r;
}

}  // namespace

// A property set to the value it has, or a change the canvas does not show
// (the caption), must not cost a paint.
TEST_F(ViewRepaint, UnchangedPropertiesPaintNothing)
{
    ViewProbe& w = settled();
    PaintRecorder seen(canvas(w));
    t.game.dispatch([&] {
        w.Picture.setPicture(w.Picture.picture());
        w.Sign.setCaption("Hello there");
        w.Ball.setFillColor(qb::colors::green);
        w.Bar.setValue(5);
        w.Go.setCaption("&Go");
        w.setCaption("A new caption");
    });
    QTest::qWait(30);
    EXPECT_EQ(seen.paints, 0);
}

// A new picture repaints its image's box and nothing else.
TEST_F(ViewRepaint, AChangedPictureRepaintsOnlyItsControl)
{
    ViewProbe& w = settled();
    PaintRecorder seen(canvas(w));
    t.game.dispatch([&] { w.Picture.setPicture(viewprobe::solidPicture(4, 4, Qt::red)); });
    QTest::qWait(30);
    EXPECT_EQ(seen.paints, 1);
    EXPECT_EQ(seen.area, QRegion(qtview::pixelRect(w.Picture.rect())));
}

// A partial repaint is only right when it covers every pixel the change alters,
// also where a control was before it moved or hid, and a line's pen past its ends.
TEST_F(ViewRepaint, TheRepaintCoversEveryPixelTheChangeAlters)
{
    struct Case {
        std::string what;
        std::function<void(ViewProbe&)> change;
    };
    const Case cases[] = {
        {"label text", [](ViewProbe& w) { w.Sign.setCaption("Goodbye"); }},
        {"label hidden", [](ViewProbe& w) { w.Wrap.setVisible(false); }},
        {"label shown", [](ViewProbe& w) { w.Ghost.setVisible(true); }},
        {"shape moved", [](ViewProbe& w) { w.RedBox.move({600, 450, 600, 300}); }},
        {"shape colour", [](ViewProbe& w) { w.Hatch.setFillColor(qb::colors::red); }},
        {"bordered shape moved", [](ViewProbe& w) { w.Frame.setLeft(4500); }},
        {"circle moved", [](ViewProbe& w) { w.Ball.setTop(600); }},
        {"wide line moved", [](ViewProbe& w) {
             w.Rule.setY1(2700);
             w.Rule.setX2(1200);
         }},
        {"dotted line hidden", [](ViewProbe& w) { w.Dots.setVisible(false); }},
        {"image moved under a widget", [](ViewProbe& w) { w.Picture.setLeft(3300); }},
        {"window back colour", [](ViewProbe& w) { w.setBackColor(qb::colors::yellow); }},
        {"a point", [](ViewProbe& w) { w.pset(600, 4200, qb::colors::blue); }},
    };
    ViewProbe& w = settled();
    // One change after the other, each against the picture the last one left.
    for (const Case& c : cases) {
        const QImage before = grab(w);
        QRegion painted;
        {
            PaintRecorder seen(canvas(w));
            t.game.dispatch([&] { c.change(w); });
            QTest::qWait(30);
            painted = seen.area;
        }
        const QRegion altered = differing(before, grab(w));
        EXPECT_FALSE(altered.isEmpty()) << c.what;
        EXPECT_EQ(altered - painted, QRegion()) << c.what << ": pixels changed outside the repaint, first at "
                                                << (altered - painted).boundingRect().x() << ","
                                                << (altered - painted).boundingRect().y();
    }
}
