#include "app/run_game.h"

#include "audio/sdl_sound.h"
#include "qtview/qt_dialogs.h"
#include "qtview/qt_pictures.h"
#include "qtview/qt_scheduler.h"
#include "qtview/qt_view.h"

#include <QApplication>

#include <algorithm>

namespace app {

namespace {

constexpr const char* kAssetFolder = "quibboimg";

}  // namespace

int runGame(int argc, char** argv, const std::function<void(tk::Game&)>& start)
{
    QApplication qt(argc, argv);
    // The game decides when it ends, not the last top-level.
    QApplication::setQuitOnLastWindowClosed(false);

    qtview::QtScheduler scheduler;
    qtview::QtDialogs dialogs;
    qtview::QtPictures pictures;
    audio::SdlSound sound(scheduler);
    qb::ClockSeededRandom random;
    const std::filesystem::path assets =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / kAssetFolder;

    qtview::QtView view;  // outlives the game, which may point at it to the end
    tk::Game game(tk::Services{scheduler, dialogs, sound, pictures, random, assets});
    game.setView(&view);

    game.dispatch([&] { start(game); });
    const std::vector<tk::Window*> windows = game.windows();
    if (game.ended() || std::none_of(windows.begin(), windows.end(), [](tk::Window* w) { return w->isShown(); }))
        return 0;
    return QApplication::exec();
}

}  // namespace app
