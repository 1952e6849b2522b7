#include "view_probe.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using viewprobe::ViewProbe;
using viewprobe::ViewTest;

using ViewInput = ViewTest;

namespace {

std::vector<std::string> strings(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

}  // namespace

// A click on the painting goes through the toolkit's hit-testing: the image
// under the point takes it, the bare window gets its own Click.
TEST_F(ViewInput, ClicksOnThePaintingReachTheControlUnderThePoint)
{
    ViewProbe& w = shown();
    QTest::mouseClick(canvas(w), Qt::LeftButton, {}, QPoint(180, 120));
    EXPECT_EQ(w.log, strings({"Picture"}));
    QTest::mouseClick(canvas(w), Qt::LeftButton, {}, QPoint(50, 40));  // a shape lets it through
    EXPECT_EQ(w.windowClicks, 1);
    QTest::mouseClick(canvas(w), Qt::RightButton, {}, QPoint(180, 120));
    EXPECT_EQ(w.log.size(), 1u);
}

// The pixel's middle is the point tested: the last pixel of the image is in it.
TEST_F(ViewInput, AClickOnAnImageEdgePixelCounts)
{
    ViewProbe& w = shown();
    QTest::mouseClick(canvas(w), Qt::LeftButton, {}, QPoint(199, 139));
    QTest::mouseClick(canvas(w), Qt::LeftButton, {}, QPoint(200, 140));
    EXPECT_EQ(w.log, strings({"Picture"}));
    EXPECT_EQ(w.windowClicks, 1);
}

// A real button, placed by its twips, runs its handler through the toolkit;
// a disabled one does nothing.
TEST_F(ViewInput, RealButtonRunsItsHandlerUnlessDisabled)
{
    ViewProbe& w = shown();
    auto* go = widget<QPushButton>(w, "Go");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->geometry(), QRect(220, 100, 80, 30));
    EXPECT_EQ(go->text(), "&Go");
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(w.log, strings({"Go"}));

    t.game.dispatch([&] { w.Go.setEnabled(false); });
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(w.log.size(), 1u);
}

// Typed characters reach KeyPress, key repeats included, also while a button
// has the focus (it lets the letters through).
TEST_F(ViewInput, TypedCharactersReachKeyPress)
{
    ViewProbe& w = shown();
    QTest::keyClicks(top(w), "qw");
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q", true);
    QApplication::sendEvent(top(w), &repeat);
    widget(w, "Go")->setFocus();
    QTest::keyClick(widget(w, "Go"), Qt::Key_8);
    EXPECT_EQ(w.keys, (std::vector<char>{'q', 'w', 'q', '8'}));
}

// Menu entries run their handlers; a disabled one cannot, until code enables it.
TEST_F(ViewInput, MenuEntryRunsItsHandlerUnlessDisabled)
{
    ViewProbe& w = shown();
    auto* bar = top(w)->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "&Events");
    auto* feed = top(w)->findChild<QAction*>("Feed");
    auto* sleep = top(w)->findChild<QAction*>("Sleep");
    auto* race = top(w)->findChild<QAction*>("Race");
    ASSERT_TRUE(feed && sleep && race);
    EXPECT_FALSE(sleep->isEnabled());
    feed->trigger();
    sleep->trigger();
    race->trigger();
    EXPECT_EQ(w.log, strings({"Feed", "Race"}));

    t.game.dispatch([&] { w.Sleep.setEnabled(true); });
    EXPECT_TRUE(sleep->isEnabled());
}

// Alt and the access key open the menu; the entry's key chooses it.
TEST_F(ViewInput, AccessKeysOpenTheMenuAndChooseAnEntry)
{
    ViewProbe& w = shown();
    top(w)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top(w)));
    QTest::keyClick(top(w), Qt::Key_E, Qt::AltModifier);
    auto* events = top(w)->findChild<QMenu*>("Events");
    ASSERT_TRUE(events);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events->isVisible(); }));
    QTest::keyClick(events, Qt::Key_F);
    EXPECT_EQ(w.log, strings({"Feed"}));
}

// Option buttons are one group both ways, and code's changes do not echo back
// as a player's choice.
TEST_F(ViewInput, OptionButtonsFollowThePlayerAndTheCode)
{
    ViewProbe& w = shown();
    auto* a = widget<QRadioButton>(w, "OptA");
    auto* b = widget<QRadioButton>(w, "OptB");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->isChecked());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
    EXPECT_TRUE(w.OptB.value());
    EXPECT_FALSE(w.OptA.value());
    EXPECT_EQ(w.log, strings({"OptB"}));

    t.game.dispatch([&] { w.OptB.setValue(false); });
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    t.game.dispatch([&] { w.OptA.setValue(true); });
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(w.log.size(), 1u);
}

// The player's selection reaches the list box; rows and selection set by code
// show in the widget.
TEST_F(ViewInput, ListBoxSelectionGoesBothWays)
{
    ViewProbe& w = shown();
    auto* rows = widget<QListWidget>(w, "Rows");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->count(), 3);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
    EXPECT_EQ(w.Rows.listIndex(), 1);

    t.game.dispatch([&] {
        w.Rows.addItem("fourth");
        w.Rows.removeItem(0);
    });
    EXPECT_EQ(rows->count(), 3);
    EXPECT_EQ(rows->item(2)->text(), "fourth");
    EXPECT_EQ(rows->currentRow(), 0) << "the selection follows its row";
    t.game.dispatch([&] { w.Rows.setListIndex(-1); });
    EXPECT_EQ(rows->currentRow(), -1);
    EXPECT_TRUE(rows->selectedItems().isEmpty());
    EXPECT_EQ(w.Rows.listIndex(), -1);
}

// The player's arrows and trough clicks go through the toolkit's steps; code's
// changes show without raising a second Change.
TEST_F(ViewInput, ScrollBarStepsThroughTheToolkit)
{
    ViewProbe& w = shown();
    auto* bar = widget<QScrollBar>(w, "Bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->value(), 5);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(w.Bar.value(), 3);
    EXPECT_EQ(bar->value(), 3);

    w.Bar.onChange = [&] {
        w.log.push_back("Bar=" + std::to_string(w.Bar.value()));
        w.Bar.setValue(10);  // a handler may move it on
    };
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w.Bar.value(), 10);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(w.log, strings({"Bar=6", "Bar=3", "Bar=4", "Bar=10"}));
}

// A scroll bar is a stop in the tab order, and its arrow keys step it.
TEST_F(ViewInput, ScrollBarTakesTheFocusByTabAndStepsByKeys)
{
    ViewProbe& w = shown();
    top(w)->activateWindow();
    auto* rows = widget<QListWidget>(w, "Rows");
    auto* bar = widget<QScrollBar>(w, "Bar");
    ASSERT_TRUE(rows && bar);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Tab);
    ASSERT_TRUE(bar->hasFocus());
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(w.log, strings({"Bar=6"}));
}

// A handler that follows a lever must see where the player lets go, not every
// place the thumb passes; a window that redraws meanwhile must not pull it back.
TEST_F(ViewInput, DraggedThumbReportsOnceOnRelease)
{
    ViewProbe& w = shown();
    auto* bar = widget<QScrollBar>(w, "Bar");
    ASSERT_TRUE(bar);
    const int y = bar->height() / 2;
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y));  // the thumb, at 5 of 10
    ASSERT_TRUE(bar->isSliderDown());
    QTest::mouseMove(bar, QPoint(bar->width() / 2 + 20, y));
    QTest::mouseMove(bar, QPoint(bar->width() - 20, y));
    w.Sign.setCaption("redrawn");
    t.game.dispatch([] {});
    const int held = bar->sliderPosition();
    EXPECT_GT(held, 6);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(w.Bar.value(), 5);

    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 20, y));
    EXPECT_EQ(w.log, std::vector<std::string>{"Bar=" + std::to_string(held)});
    EXPECT_EQ(w.Bar.value(), held);
    EXPECT_EQ(bar->value(), held);
}

// Buttons of a control array share the array's handler, told apart by index.
TEST_F(ViewInput, ArrayButtonsReachTheArraysHandler)
{
    ViewProbe& w = shown();
    std::vector<int> clicked;
    w.Keys.onClick = [&](int i) { clicked.push_back(i); };
    QTest::mouseClick(widget(w, "Keys(1)"), Qt::LeftButton);
    QTest::mouseClick(widget(w, "Keys(0)"), Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
}

// Controls made and destroyed while the window is open come and go as widgets,
// and code's changes to them show.
TEST_F(ViewInput, WidgetsFollowControlsThatComeAndGo)
{
    ViewProbe& w = shown();
    std::unique_ptr<tk::CommandButton> extra;
    t.game.dispatch([&] { extra = std::make_unique<tk::CommandButton>(w, "Extra", tk::Rect{4950, 2550, 600, 300}); });
    auto* button = widget<QPushButton>(w, "Extra");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->geometry(), QRect(330, 170, 40, 20));
    int clicks = 0;
    extra->onClick = [&] { ++clicks; };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);

    t.game.dispatch([&] {
        extra->setCaption("Moved");
        extra->setTop(3000);
    });
    EXPECT_EQ(button->text(), "Moved");
    EXPECT_EQ(button->y(), 200);
    t.game.dispatch([&] { extra->setVisible(false); });
    EXPECT_FALSE(button->isVisible());

    t.game.dispatch([&] { extra.reset(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(widget(w, "Extra"));
}

// The close box asks the toolkit, which closes the window and its top-level.
TEST_F(ViewInput, CloseBoxClosesTheWindowThroughTheToolkit)
{
    ViewProbe& w = shown();
    QWidget* frame = top(w);
    frame->close();
    EXPECT_EQ(t.game.existing<ViewProbe>(), nullptr);  // closed, and freed after the event
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(view.topLevelOf(w), nullptr);
}
