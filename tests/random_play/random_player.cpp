/*
 * Plays the game by random actions and looks for faults after each one. step() lets act() draw an
 * action by weight, notes what it did, runs the checks and starts a new game when the program has
 * ended. Boxes and file dialogs that come up during an action are answered through the hooks set
 * in start(). The choices draw on rng_, which runs on across restarts, so adding, removing or
 * reordering a draw changes what a given seed plays.
 */
#include "random_player.h"

#include "play_checks.h"

#include "app/game_windows.h"
#include "assets/layout_pictures.h"
#include "toolkit/command_button.h"
#include "toolkit/list_box.h"
#include "toolkit/menu.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"

#include <cmath>
#include <iostream>

namespace randomplay {

namespace fs = std::filesystem;
using tk::Kind;
using tk::MsgAnswer;

namespace {

constexpr std::int64_t kLongestWaitMs = 5000;
constexpr std::size_t kRecentActions = 30;
constexpr double kTimeInBox = 0.3;  // a box stays open while time passes
constexpr double kOnAControl = 0.6;  // a click aims at a control, else at the ground
// The space after \x1b also ends the hex escape; a digit or a letter from a to f put there would
// be read as part of it.
constexpr const char* kKeys = "\r\b\x1b 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,-+*/!?";

// How often each action comes, out of the sum.
struct Weights {
    // The sum is 975, so a menu entry is tried in 150 of 975 steps, about 15 percent.
    int advance = 350, click = 350, menu = 150, key = 120, close = 3, open = 2;
};

template <class T>
T pick(const std::vector<T>& from, std::mt19937_64& rng)
{
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

std::string keyName(char c)
{
    switch (c) {
    case '\r': return "Enter";
    case '\b': return "Backspace";
    case '\x1b': return "Escape";
    default: return std::string("'") + c + "'";
    }
}

std::string answerName(MsgAnswer a) { return a == MsgAnswer::Yes ? "Yes" : a == MsgAnswer::No ? "No" : "OK"; }

// Gathers the leaves of a menu tree. A menu with entries is only walked through, and separators
// and entries that cannot be reached are left out, so whatever is picked from the list can be
// chosen.
void collectEntries(tk::Menu* m, std::vector<tk::Menu*>& into)
{
    if (m->entries().empty()) {
        if (!m->isSeparator() && m->reachable()) into.push_back(m);
        return;
    }
    for (tk::Menu* e : m->entries()) collectEntries(e, into);
}

// Buttons, options, lists and bars count only while enabled, since click() works them directly.
// Labels, images and shapes are aimed at by position and count even when disabled.
bool takesInput(const tk::Drawn& d)
{
    switch (d.kind()) {
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::ListBox:
    case Kind::ScrollBar: return d.enabled();
    case Kind::Label:
    case Kind::Image:
    case Kind::Shape: return true;
    default: return false;
    }
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed, const fs::path& gameAssets, const fs::path& work)
    : rng_(seed), seed_(seed), assets_(work / "quibboimg"), files_(work / "files")
{
    // This also creates the work folder, which must exist before the copy below can make its
    // subfolder. The game runs on that copy, so its saves do not touch the original assets.
    fs::create_directories(work / "files");
    fs::copy(gameAssets, assets_, fs::copy_options::recursive);
    start();
}

RandomPlayer::~RandomPlayer() = default;

void RandomPlayer::start()
{
    // The old game's time is added up before its clock goes away, which keeps simulatedMs()
    // growing across restarts.
    if (t_) {
        earlierGamesMs_ += t_->clock.nowMs();
        ++restarts_;
        t_.reset();
    }
    tk::testing::TestGameOptions options;
    options.assets = assets_;
    // Each restart gets a seed of its own: seed 2 gives 2000006 for the first game and 2000007
    // after one restart. The asset folder is not renewed, so a saved pet carries over into the
    // next game.
    options.randomSeed = seed_ * 1000003 + static_cast<std::uint64_t>(restarts_);
    t_ = std::make_unique<tk::testing::TestGame>(options);
    for (const assets::LayoutPicture& p : assets::layout::all)
        t_->fakePictures.addEmbedded(std::string(p.name), p.width, p.height);
    t_->dialogs.whileAnyBoxOpen = [this] { whileBoxOpen(); };
    t_->dialogs.answerAnyFile = [this](const tk::FileRequest& r) {
        auto file = files_.answer(r, rng_);
        note("  in step " + std::to_string(steps_) + ", file dialog \"" + r.title + "\" answered with " +
             (file ? file->filename().string() : "cancel"));
        return file;
    };
    t_->dialogs.yesNoAnswer = chance(0.5) ? MsgAnswer::Yes : MsgAnswer::No;
    // The new game's message list starts empty. Boxes shown while the game starts are therefore
    // still unseen and get checked in the next step.
    messagesSeen_ = 0;
    registerWindows(t_->game);
    t_->game.dispatch([this] { startGame(t_->game); });
}

std::int64_t RandomPlayer::simulatedMs() const { return earlierGamesMs_ + t_->clock.nowMs(); }

std::optional<std::string> RandomPlayer::step()
{
    ++steps_;
    try {
        const std::string done = act();
        note(std::to_string(steps_) + " @" + std::to_string(t_->clock.nowMs()) + " ms: " + done);
    } catch (const std::exception& e) {
        return std::string("an exception left the game: ") + e.what();
    } catch (...) {
        return "something other than an exception left the game";
    }

    const auto& messages = t_->dialogs.messages();
    // Just the boxes added since the last step. The span points into the current game's list, so
    // it must not be used after start() has replaced that game.
    const std::span fresh(messages.begin() + static_cast<std::ptrdiff_t>(messagesSeen_), messages.end());
    messagesSeen_ = messages.size();
    if (auto fault = faultInMessages(fresh)) return fault;
    if (auto fault = faultInWindows(t_->game)) return fault;
    for (const tk::testing::ShownMessage& m : fresh)
        if (m.text == "Done Saving.")
            if (auto fault = faultInSavedPet(assets_ / "data.dat")) return fault;
    for (const tk::Window* w : t_->game.windows()) windowsSeen_.insert(w->name());

    t_->sound.clear();  // nothing reads them; a long run would pile them up
    // The restart comes last because the checks above read the windows, messages and files of the
    // game that has just ended.
    if (t_->game.ended()) {
        note("the program ended; a new one starts");
        start();
    }
    return std::nullopt;
}

std::string RandomPlayer::act()
{
    const Weights w;
    // The draw is reduced by one weight after another, and the first that takes it below zero
    // names the action. A draw of 720 becomes 370, then 20, then -130, which is a menu choice.
    int r = upTo(w.advance + w.click + w.menu + w.key + w.close + w.open);
    if ((r -= w.advance) < 0) return advance();
    if ((r -= w.click) < 0) return click();
    if ((r -= w.menu) < 0) return menu();
    if ((r -= w.key) < 0) return key();
    if ((r -= w.close) < 0) return close();
    return open();
}

std::int64_t RandomPlayer::randomMs()
{
    // Evenly spread over the orders of magnitude, so quick sequences and long waits both come.
    const double e = std::uniform_real_distribution<double>(0, std::log(static_cast<double>(kLongestWaitMs)))(rng_);
    // The exponent is uniform from 0 to ln 5000, so half the waits are about 71 ms or shorter and
    // the longest is 5000 ms.
    return std::max<std::int64_t>(1, std::llround(std::exp(e)));
}

std::string RandomPlayer::advance()
{
    const std::int64_t ms = randomMs();
    t_->advance(ms);
    return "wait " + std::to_string(ms) + " ms";
}

std::vector<tk::Window*> RandomPlayer::shownWindows() const
{
    std::vector<tk::Window*> shown;
    for (tk::Window* w : t_->game.windows())
        if (w->isShown()) shown.push_back(w);
    return shown;
}

std::string RandomPlayer::click()
{
    const std::vector<tk::Window*> windows = shownWindows();
    if (windows.empty()) return advance();
    tk::Window& w = *pick(windows, rng_);

    std::vector<tk::Boxed*> targets;
    // Only visible controls with a box on the window can be aimed at; the cast gives null for the
    // others.
    for (tk::Control* c : w.controls())
        if (auto* b = dynamic_cast<tk::Boxed*>(c); b && b->visible() && takesInput(*b)) targets.push_back(b);
    if (!targets.empty() && chance(kOnAControl)) {
        tk::Boxed& b = *pick(targets, rng_);
        // The description is put together before the action, because the click may close the
        // window and take the control with it. A negative index means the control is not part of
        // an array.
        std::string what = w.name() + "." + b.name() + (b.index() >= 0 ? "(" + std::to_string(b.index()) + ")" : "");
        switch (b.kind()) {
        case Kind::CommandButton:
            static_cast<tk::CommandButton&>(b).click();
            return "press " + what;
        case Kind::OptionButton:
            static_cast<tk::OptionButton&>(b).choose();
            return "choose " + what;
        case Kind::ListBox: {
            auto& list = static_cast<tk::ListBox&>(b);
            // An empty list has no row to draw, so the step ends here without touching it.
            if (list.listCount() == 0) return "click the empty " + what;
            const int row = upTo(list.listCount());
            list.selectByPlayer(row);
            return "select row " + std::to_string(row) + " of " + what;
        }
        case Kind::ScrollBar: {
            auto& bar = static_cast<tk::ScrollBar&>(b);
            const int direction = chance(0.5) ? 1 : -1;
            switch (upTo(3)) {
            case 0: bar.stepByPlayer(direction); return "step " + what + " by " + std::to_string(direction);
            case 1: bar.pageByPlayer(direction); return "page " + what + " by " + std::to_string(direction);
            default: {
                // A bar may have its min above its max, while the distribution needs its lower
                // bound first.
                const int v = std::uniform_int_distribution<int>(std::min(bar.min(), bar.max()),
                                                                 std::max(bar.min(), bar.max()))(rng_);
                bar.scrollByPlayer(v);
                return "drag " + what + " to " + std::to_string(v);
            }
            }
        }
        default: {
            const double x = std::uniform_real_distribution<double>(b.left(), b.left() + b.width())(rng_);
            const double y = std::uniform_real_distribution<double>(b.top(), b.top() + b.height())(rng_);
            w.clickAt(x, y);
            return "click " + what + " at " + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
        }
        }
    }
    const double x = std::uniform_real_distribution<double>(0, w.client().width)(rng_);
    const double y = std::uniform_real_distribution<double>(0, w.client().height)(rng_);
    const std::string what = w.name();
    w.clickAt(x, y);
    return "click " + what + " at " + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y));
}

std::string RandomPlayer::key()
{
    const std::vector<tk::Window*> windows = shownWindows();
    if (windows.empty()) return advance();
    tk::Window& w = *pick(windows, rng_);
    const std::string keys = kKeys;
    const char c = keys[static_cast<std::size_t>(upTo(static_cast<int>(keys.size())))];
    const std::string what = w.name();
    w.typeChar(c);
    return "type " + keyName(c) + " in " + what;
}

std::string RandomPlayer::menu()
{
    std::vector<tk::Menu*> entries;
    for (tk::Window* w : shownWindows())
        for (tk::Menu* m : w->menus()) collectEntries(m, entries);
    // Without a usable entry the step becomes a click, and click() in turn becomes a wait when no
    // window is shown.
    if (entries.empty()) return click();
    tk::Menu& m = *pick(entries, rng_);
    // Taken before the click, since the entry's handler may close the window that owns the menu.
    const std::string what = m.window().name() + "." + m.name() + " \"" + m.caption() + "\"";
    m.click();
    return "choose the menu entry " + what;
}

std::string RandomPlayer::close()
{
    std::vector<tk::Window*> closable;
    for (tk::Window* w : shownWindows())
        if (w->controlBox()) closable.push_back(w);
    if (closable.empty()) return advance();
    tk::Window& w = *pick(closable, rng_);
    const std::string what = w.name();
    w.closeByPlayer();
    return "close " + what + " by its close box";
}

std::string RandomPlayer::open()
{
    const std::vector<std::string> names = t_->game.registeredNames();
    if (names.empty()) return advance();
    // Any registered window can come up here, whether or not the game would open it at this point.
    const std::string name = pick(names, rng_);
    t_->game.dispatch([&] { t_->game.show(name); });
    return "open " + name + " by its name";
}

// Runs while a box is open: settles how the log describes its answer, draws the yes or no for the
// next box and sometimes lets time pass behind this one.
void RandomPlayer::whileBoxOpen()
{
    const tk::testing::ShownMessage& box = t_->dialogs.messages().back();
    const MsgAnswer answer = box.buttons == tk::MsgButtons::Ok ? MsgAnswer::Ok : t_->dialogs.yesNoAnswer;
    // The text is copied before time passes, because a second box could grow the message list and
    // leave the reference to this one dangling.
    std::string said = "  in step " + std::to_string(steps_) + ", box \"" + box.text + "\" answered " + answerName(answer);
    t_->dialogs.yesNoAnswer = chance(0.5) ? MsgAnswer::Yes : MsgAnswer::No;  // for the next box
    // Only the outermost box lets time pass. A box that opens during that wait finds the depth at
    // 1 and returns at once, so waits cannot nest without end.
    if (boxDepth_ == 0 && chance(kTimeInBox)) {
        const std::int64_t ms = randomMs();
        said += " after " + std::to_string(ms) + " ms";
        ++boxDepth_;
        t_->advance(ms);
        --boxDepth_;
    }
    // Noted after the wait, so a box that came up behind this one stands before it in the log.
    note(said);
}

void RandomPlayer::note(const std::string& what)
{
    if (trace) std::cout << what << "\n";
    recent_.push_back(what);
    // Keeps the newest 30 notes. Boxes and file dialogs are noted while the action runs, so they
    // stand above the line of the step that caused them.
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

}  // namespace randomplay
