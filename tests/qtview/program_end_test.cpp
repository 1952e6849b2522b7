#include "qtview/qt_dialogs.h"
#include "view_probe.h"

#include <QApplication>
#include <QTimer>

namespace {

// A game on the virtual clock whose boxes are Qt's, run in the application's
// own event loop.
struct QtGame {
    tk::VirtualClock clock;
    qtview::QtDialogs dialogs;
    tk::testing::RecordingSound sound{clock};
    qtview::QtPictures pictures;
    tk::testing::ScriptedRandom random;
    qtview::QtView view;
    tk::Game game{tk::Services{clock, dialogs, sound, pictures, random, tk::testing::makeTempFolder("qtend")}};

    QtGame() { game.setView(&view); }
    ~QtGame() { std::filesystem::remove_all(game.assets().root()); }

    // Runs the event loop until the program leaves it; 1 when it never does.
    static int runLoop()
    {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        return QApplication::exec();
    }
};

}  // namespace

// Ending the program from a tick while a message box is open closes the box,
// leaves every event loop at once, and nothing after the box runs.
TEST(QtProgramEnd, EndingWhileABoxIsOpenClosesItAndLeavesTheLoop)
{
    QtGame g;
    viewprobe::ViewProbe& w = g.game.window<viewprobe::ViewProbe>();
    w.show();
    bool afterBox = false;
    w.Go.onClick = [&] {
        g.game.msgBox("Face it");
        afterBox = true;
    };
    QTimer::singleShot(0, [&] { w.Go.click(); });
    QTimer ender;
    QObject::connect(&ender, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget()) g.game.dispatch([&] { g.game.end(); });
    });
    ender.start(20);

    EXPECT_EQ(QtGame::runLoop(), 0);
    EXPECT_TRUE(g.game.ended());
    EXPECT_FALSE(afterBox);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The program ends once its last window has closed: the loop is left.
TEST(QtProgramEnd, ClosingTheLastWindowLeavesTheLoop)
{
    QtGame g;
    viewprobe::ViewProbe& w = g.game.window<viewprobe::ViewProbe>();
    w.show();
    QWidget* top = g.view.topLevelOf(w);
    QTimer::singleShot(0, [top] { top->close(); });
    EXPECT_EQ(QtGame::runLoop(), 0);
    EXPECT_TRUE(g.game.ended());
}
