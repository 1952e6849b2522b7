/*
 * Carries the program from event to event and gives its windows their pictures, sounds and
 * dialogs. dispatch() runs a handler and then afterEvent(), which frees closed windows and checks
 * for the program's end once no event is running, and then syncs the view. The shared switch is
 * ended_: once it is set, dispatch() starts no handler and the dialog calls throw ProgramEnd,
 * which unwinds to the dispatch() in progress.
 */
#include "toolkit/game.h"

#include <algorithm>

namespace tk {

Game::Game(const Services& services) : services_(services), assets_(services.assetFolder) {}

Game::~Game()
{
    // Quietly: no handler and no view sees the windows go.
    view_ = nullptr;
    ended_ = true;
    // With ended_ set, a dispatch() made while a window is being destroyed returns at once.
    closed_.clear();
    slots_.clear();
}

bool Game::show(std::string_view name)
{
    const auto it = registry_.find(name);
    if (it == registry_.end()) return false;
    it->second(*this).show();
    return true;
}

std::vector<std::string> Game::registeredNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : registry_) names.push_back(entry.first);
    return names;
}

std::vector<Window*> Game::windows() const
{
    // slots_ has no order of its own, so builtAt supplies it. The slot of a closed window stays in
    // the map, empty, and is skipped.
    std::vector<const Slot*> built;
    for (const auto& [type, slot] : slots_)
        if (slot.window) built.push_back(&slot);
    std::sort(built.begin(), built.end(), [](const Slot* a, const Slot* b) { return a->builtAt < b->builtAt; });
    std::vector<Window*> r;
    for (const Slot* s : built) r.push_back(s->window.get());
    return r;
}

void Game::runLoad(Window& w) { w.Load(); }

bool Game::anyWindow() const
{
    for (const auto& [type, slot] : slots_)
        if (slot.window) return true;
    return false;
}

void Game::afterEvent()
{
    // A nested dispatch() must not free closed windows, because an outer handler may still be
    // running in one of them.
    if (depth_ == 0) {
        closed_.clear();
        // A window that was built but is hidden still counts, so it keeps the program running.
        // Before the first showing, having no window does not end it.
        if (!ended_ && everShown_ && !anyWindow()) {
            ended_ = true;
            if (view_) view_->programEnded();
        }
    }
    if (view_ && !ended_) view_->sync();
}

void Game::end()
{
    if (!ended_) {
        ended_ = true;
        for (Window* w : windows()) w->haltTimers();
        if (view_) view_->programEnded();
    }
    // Thrown even when the program had already ended, so that the calling handler still unwinds.
    throw ProgramEnd{};
}

void Game::fail(const std::string& message)
{
    reportFailure(message);
    throw ProgramEnd{};
}

void Game::reportFailure(const std::string& message)
{
    if (ended_) return;
    services_.dialogs.message(services_.title, message, MsgButtons::Ok);
    // end() throws by design. The exception stops here because dispatch() calls this from a catch
    // block, where it would escape to the caller; fail() throws its own afterwards.
    try {
        end();
    } catch (const ProgramEnd&) {
    }
}

qb::Value Game::rnd() { return qb::Value::single(services_.random.next()); }

void Game::randomize() { services_.random.seedFromClock(); }

void Game::playSound(std::string_view gamePath)
{
    if (const auto file = assets_.existing(gamePath))
        services_.sound.playEffect(*file);
    else
        services_.sound.playDefault();
}

void Game::beep() { services_.sound.beep(); }

void Game::playMusic(std::string_view gamePath)
{
    if (const auto file = assets_.existing(gamePath)) services_.sound.playMusic(*file);
}

PicturePtr Game::loadPicture(std::string_view gamePath)
{
    std::string whyNot;
    PicturePtr picture = findPicture(gamePath, whyNot);
    if (!picture) fail(whyNot);
    return picture;
}

PicturePtr Game::tryLoadPicture(std::string_view gamePath)
{
    std::string whyNot;
    return findPicture(gamePath, whyNot);
}

PicturePtr Game::findPicture(std::string_view gamePath, std::string& whyNot)
{
    // Names that differ only in case share one cached picture. A failure is not cached, so the
    // next call looks for the file again.
    const std::string key = qb::toLower(gamePath);
    if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;

    // The message names the real file, the one the player must restore.
    const auto file = assets_.existing(gamePath);
    if (!file) {
        const auto missing = assets_.locate(gamePath);
        whyNot = "File not found: " + (missing ? missing->string() : std::string(gamePath));
        return nullptr;
    }
    PicturePtr picture = services_.pictures.load(*file);
    if (!picture) {
        whyNot = "Invalid picture: " + file->string();
        return nullptr;
    }
    pictures_.emplace(key, picture);
    return picture;
}

PicturePtr Game::layoutPicture(std::string_view name)
{
    // The prefix sets embedded pictures apart from files of the same name in the shared cache.
    const std::string key = "layout:" + std::string(name);
    if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    PicturePtr picture = services_.pictures.embedded(name);
    if (!picture) fail("Missing layout picture: " + std::string(name));
    pictures_.emplace(key, picture);
    return picture;
}

MsgAnswer Game::msgBox(const std::string& text, MsgButtons buttons)
{
    if (ended_) throw ProgramEnd{};
    // The box stands over the windows as this handler has left them so far,
    // not as the last event did.
    if (view_) view_->sync();
    const MsgAnswer answer = services_.dialogs.message(services_.title, text, buttons);
    // The program may have ended while the box was open: nothing after it runs.
    if (ended_) throw ProgramEnd{};
    return answer;
}

std::optional<std::filesystem::path> Game::chooseFile(const FileRequest& request)
{
    if (ended_) throw ProgramEnd{};
    if (view_) view_->sync();  // like a message box: over the windows as they stand
    auto chosen = services_.dialogs.chooseFile(request);
    if (ended_) throw ProgramEnd{};
    return chosen;
}

std::filesystem::path Game::folderFor(std::string_view gameFolder) const
{
    const std::string lower = qb::toLower(gameFolder);
    const std::string_view prefix = qb::AssetFolder::kGamePrefix;
    // Matches the game's folder in any letter case, with or without the last character of the
    // prefix. A folder below it is returned as given.
    if (lower == prefix || lower == prefix.substr(0, prefix.size() - 1)) return assets_.root();
    return std::filesystem::path(gameFolder);
}

void Game::windowShown(Window& w)
{
    everShown_ = true;
    if (view_) view_->windowShown(w);
}

void Game::windowClosed(Window& w)
{
    if (view_) view_->windowClosed(w);
    for (auto& [type, slot] : slots_) {
        if (slot.window.get() == &w) {
            // Leaving the slot empty lets window() build a new instance at once, while the old
            // object lives on in closed_ until the outermost event ends, so the handler that
            // closed it can finish.
            closed_.push_back(std::move(slot.window));
            return;
        }
    }
}

}  // namespace tk
