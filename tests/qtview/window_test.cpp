#include "paint_recorder.h"
#include "view_probe.h"

#include <QEventLoop>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <chrono>

using viewprobe::ViewProbe;
using viewprobe::ViewTest;

namespace {

template <tk::Border B, bool ControlBox = true, bool Taskbar = true>
class Bare : public tk::Window {
public:
    static constexpr std::string_view kName = "Bare";
    explicit Bare(tk::Game& game)
        : Window(game, std::string(kName),
                 {.caption = "Bare",
                  .client = {1500, 3000, 3000, 1500},
                  .border = B,
                  .controlBox = ControlBox,
                  .showInTaskbar = Taskbar,
                  .mousePointer = tk::MousePointer::Crosshair})
    {
    }
    int resizes = 0;
    std::vector<qb::Twips> resizedTo;

protected:
    void Resize() override
    {
        ++resizes;
        resizedTo.push_back(client().width);
    }
};

using Sizable = Bare<tk::Border::Sizable>;
using Fixed = Bare<tk::Border::FixedSingle>;
using Dialog = Bare<tk::Border::FixedDialog>;
using Frameless = Bare<tk::Border::None>;
using Locked = Bare<tk::Border::FixedSingle, false, false>;

}  // namespace

using ViewWindow = ViewTest;

// The client area stands at the layout's place on the screen, at its size in
// pixels; the menu bar sits above it inside the top-level.
TEST_F(ViewWindow, ClientAreaStandsAtItsLayoutPlace)
{
    ViewProbe& w = shown();
    EXPECT_EQ(canvas(w)->mapToGlobal(QPoint(0, 0)), QPoint(100, 100));
    EXPECT_EQ(canvas(w)->size(), QSize(400, 300));
    const int bar = top(w)->findChild<QMenuBar*>()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(top(w)->geometry(), QRect(100, 100 - bar, 400, 300 + bar));

    Sizable& s = shown<Sizable>();
    EXPECT_EQ(top(s)->geometry(), QRect(100, 200, 200, 100));
    EXPECT_FALSE(top(s)->findChild<QMenuBar*>());
}

// Border, control box, minimise and maximise buttons and the task-bar entry
// become the top-level's window flags.
TEST_F(ViewWindow, WindowOptionsBecomeWindowFlags)
{
    const auto flagsOf = [&](tk::Window& w) {
        w.show();
        return top(w)->windowFlags();
    };
    const Qt::WindowFlags sizable = flagsOf(t.game.window<Sizable>());
    EXPECT_TRUE(sizable & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(sizable & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(sizable & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(sizable & Qt::WindowType_Mask, Qt::Window);

    const Qt::WindowFlags dialog = flagsOf(t.game.window<Dialog>());
    EXPECT_TRUE(dialog & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    const Qt::WindowFlags locked = flagsOf(t.game.window<Locked>());
    EXPECT_TRUE(locked & Qt::WindowTitleHint);
    EXPECT_FALSE(locked & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(locked & Qt::WindowType_Mask, Qt::Tool) << "no task-bar entry";

    EXPECT_TRUE(flagsOf(t.game.window<Frameless>()) & Qt::FramelessWindowHint);
}

// Only a sizable border lets the player change the size.
TEST_F(ViewWindow, FixedBordersKeepTheirSizeAndSizableOnesDoNot)
{
    Fixed& f = shown<Fixed>();
    EXPECT_EQ(top(f)->minimumSize(), top(f)->maximumSize());
    Sizable& s = shown<Sizable>();
    EXPECT_NE(top(s)->minimumSize(), top(s)->maximumSize());
}

// Caption and icon follow the code; the cross-hair pointer stands over the window.
TEST_F(ViewWindow, CaptionIconAndPointer)
{
    Sizable& s = shown<Sizable>();
    EXPECT_EQ(top(s)->windowTitle(), "Bare");
    EXPECT_EQ(top(s)->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(top(s)->windowIcon().isNull());
    t.game.dispatch([&] {
        s.setCaption("Renamed");
        s.setIcon(viewprobe::solidPicture(16, 16, Qt::red));
    });
    EXPECT_EQ(top(s)->windowTitle(), "Renamed");
    EXPECT_FALSE(top(s)->windowIcon().isNull());
    ViewProbe& w = shown();
    EXPECT_EQ(top(w)->cursor().shape(), Qt::ArrowCursor);
}

// A player's resize reaches the toolkit as the new client size, and runs Resize.
TEST_F(ViewWindow, PlayersResizeUpdatesTheWindowAndRunsResize)
{
    Sizable& s = shown<Sizable>();
    ASSERT_EQ(s.resizes, 1);  // the first showing
    top(s)->resize(300, 150);
    EXPECT_EQ(s.client().width, 4500);
    EXPECT_EQ(s.client().height, 2250);
    EXPECT_EQ(s.resizes, 2);
}

// Code that sets the outer size resizes the top-level, and Resize runs once.
TEST_F(ViewWindow, CodeThatSetsTheSizeResizesTheTopLevel)
{
    Sizable& s = shown<Sizable>();
    t.game.dispatch([&] { s.setWidth(6000 + s.frameWidth()); });
    EXPECT_EQ(top(s)->size(), QSize(400, 100));
    QTest::qWait(20);
    EXPECT_EQ(s.resizedTo, (std::vector<qb::Twips>{3000, 6000}));

    ViewProbe& w = shown();
    const int bar = top(w)->findChild<QMenuBar*>()->height();
    t.game.dispatch([&] { w.setHeight(w.height() - 1500); });
    EXPECT_EQ(top(w)->size(), QSize(400, 200 + bar));
    EXPECT_EQ(top(w)->minimumSize(), top(w)->maximumSize());
}

// Without a control box there is no close box, and a close request is refused.
TEST_F(ViewWindow, WindowWithoutControlBoxCannotBeClosedByThePlayer)
{
    Locked& l = shown<Locked>();
    top(l)->close();
    EXPECT_FALSE(l.isClosed());
    EXPECT_TRUE(top(l)->isVisible());
}

// A loop that does not yield asks for a draw after each step: each one paints
// at once, inside the handler.
TEST_F(ViewWindow, DrawNowPaintsInsideTheHandler)
{
    ViewProbe& w = shown();
    QTest::qWait(20);
    qttesting::PaintRecorder counter(canvas(w));
    int paintsInHandler = 0;
    t.game.dispatch([&] {
        for (int i = 1; i <= 5; ++i) {
            w.RedBox.setLeft(300 + i * 150);
            w.refresh();
        }
        paintsInHandler = counter.paints;
    });
    EXPECT_EQ(paintsInHandler, 5);
}

// With a pace, the draws of such a loop start at least that far apart, so its
// steps reach the screen one by one instead of all within a millisecond.
TEST(ViewPace, DrawsOfALoopStartAPaceApart)
{
    qtview::QtPictures pictures;
    tk::testing::TestGame t{{.assets = {}, .pictures = &pictures}};
    constexpr std::chrono::milliseconds kPace{15};
    qtview::QtView view(kPace);
    t.game.setView(&view);
    ViewProbe& w = t.game.window<ViewProbe>();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.topLevelOf(w)));

    std::chrono::steady_clock::duration took{};
    t.game.dispatch([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 1; i <= 5; ++i) {
            w.RedBox.setLeft(300 + i * 150);
            w.refresh();
        }
        took = std::chrono::steady_clock::now() - start;
    });
    EXPECT_GE(took, 4 * kPace);
}

// One top-level per window: showing it again only brings it to the front.
TEST_F(ViewWindow, ShowingAgainKeepsOneTopLevel)
{
    ViewProbe& w = shown();
    QWidget* first = top(w);
    w.show();
    EXPECT_EQ(top(w), first);
    EXPECT_EQ(QApplication::topLevelWidgets().count(first), 1);
}

// A menu command that waits in a message box while a timer closes its window
// (the check-up's win, behind the "Done Loading." box) must not have its menu
// freed under it: the top-level goes once the command has returned.
TEST_F(ViewWindow, AClosedWindowsTopLevelOutlivesAHandlerWaitingInABox)
{
    shown<Sizable>();
    shown<Fixed>();  // keeps the program running
    QPointer<QWidget> closing = top(t.game.window<Sizable>());
    QEventLoop outer;  // the game's own loop
    QTimer::singleShot(0, [&] {
        QEventLoop box;  // the box the menu command opens
        QTimer::singleShot(0, [&] {
            t.game.window<Sizable>().closeByPlayer();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            box.quit();
        });
        box.exec();
        EXPECT_FALSE(closing.isNull()) << "freed under the waiting handler";
        outer.quit();
    });
    outer.exec();
    t.game.dispatch([] {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
}
