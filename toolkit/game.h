#pragma once
// The running program: it owns every window slot and every window-level variable
// record, and the services the windows use. Each window class W exists at most
// once (W::kName names it); each test builds a Game of its own.
//
// Events: every event from outside (a timer tick, a click, a key, a close box)
// runs through dispatch(). Ending the program (end(), or a fatal error) unwinds
// every handler at once, also one that waits for a message box, and no handler
// runs afterwards. The program also ends once its last window has closed.

#include "common/asset_folder.h"
#include "common/random.h"
#include "common/value.h"
#include "toolkit/program_end.h"
#include "toolkit/scheduler.h"
#include "toolkit/services.h"
#include "toolkit/window.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tk {

struct Services {
    Scheduler& scheduler;
    Dialogs& dialogs;
    SoundService& sound;
    PictureService& pictures;
    qb::RandomSource& random;
    std::filesystem::path assetFolder{};
    std::string title = "Quibbotron";  // every message box carries it
};

class Game {
public:
    explicit Game(const Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    void setView(View* view) { view_ = view; }
    View* view() const { return view_; }

    // ----- windows
    // The one instance of W, built (layout, then Load) when it does not exist.
    template <class W>
    W& window();
    // The instance of W if it exists; builds nothing.
    template <class W>
    W* existing() const;
    template <class W>
    void show()
    {
        window<W>().show();
    }
    // W's window-level variables; they exist from first use to the end of the
    // program, whether or not the window does. Using them builds no window.
    template <class V>
    V& vars();

    // Makes W known by its name, for windows that open it without knowing its type.
    template <class W>
    void registerWindow();
    // Shows the registered window of that name; false (and nothing happens) when
    // no such window is part of the game.
    bool show(std::string_view name);
    // The names of the registered windows, in alphabetical order.
    std::vector<std::string> registeredNames() const;
    // The windows that exist, in the order they were built.
    std::vector<Window*> windows() const;

    // ----- events
    // Runs one event. Never throws: the end of the program stops it quietly.
    template <class F>
    void dispatch(F&& handler);
    bool ended() const { return ended_; }
    // Ends the program at once: no further handler runs.
    [[noreturn]] void end();
    // Shows an error message (a broken installation) and ends the program.
    [[noreturn]] void fail(const std::string& message);

    // ----- services
    qb::Value rnd();  // a single in [0, 1)
    void randomize();
    // A sound named in the game's form; a missing file plays the default sound.
    void playSound(std::string_view gamePath);
    void beep();
    // A MIDI file named in the game's form; nothing plays when it is missing.
    void playMusic(std::string_view gamePath);
    // A picture named in the game's form, cached by name; a missing or broken file
    // ends the program with a message that names it.
    PicturePtr loadPicture(std::string_view gamePath);
    // The same for a name that comes from the player's input: nullptr when the file
    // is missing, refused by the asset folder or does not decode; the game goes on.
    PicturePtr tryLoadPicture(std::string_view gamePath);
    PicturePtr layoutPicture(std::string_view name);
    // A modal message box titled with the game's title, over the windows as
    // they stand (the view is brought up to date first).
    MsgAnswer msgBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok);
    std::optional<std::filesystem::path> chooseFile(const FileRequest& request);
    // The real folder for a folder named in the game's form.
    std::filesystem::path folderFor(std::string_view gameFolder) const;

    const qb::AssetFolder& assets() const { return assets_; }
    Scheduler& scheduler() const { return services_.scheduler; }
    const std::string& title() const { return services_.title; }

private:
    friend class Window;

    struct Slot {
        std::unique_ptr<Window> window;
        std::uint64_t builtAt = 0;
    };
    struct RecordBase {
        virtual ~RecordBase() = default;
    };
    template <class V>
    struct Record : RecordBase {
        V value{};
    };

    template <class W>
    void build(Slot& slot);
    void runLoad(Window& w);
    void afterEvent();
    bool anyWindow() const;
    void windowShown(Window& w);
    void windowClosed(Window& w);
    void reportFailure(const std::string& message);
    // The picture, or nullptr with the reason in `whyNot`.
    PicturePtr findPicture(std::string_view gamePath, std::string& whyNot);

    Services services_;
    qb::AssetFolder assets_;
    View* view_ = nullptr;
    std::unordered_map<std::type_index, Slot> slots_;
    std::unordered_map<std::type_index, std::unique_ptr<RecordBase>> records_;
    std::map<std::string, std::function<Window&(Game&)>, std::less<>> registry_;
    std::vector<std::unique_ptr<Window>> closed_;  // freed when the event that closed them ends
    std::unordered_map<std::string, PicturePtr> pictures_;
    std::uint64_t buildCount_ = 0;
    int depth_ = 0;
    bool ended_ = false;
    bool everShown_ = false;
};

template <class W>
W& Game::window()
{
    Slot& slot = slots_[std::type_index(typeid(W))];
    if (!slot.window) {
        if (depth_ == 0)
            dispatch([&] { build<W>(slot); });
        else
            build<W>(slot);
        if (!slot.window) throw std::logic_error(std::string(W::kName) + " could not be built: the program ended");
    }
    return static_cast<W&>(*slot.window);
}

template <class W>
void Game::build(Slot& slot)
{
    auto made = std::make_unique<W>(*this);
    Window& w = *made;
    slot.window = std::move(made);
    slot.builtAt = ++buildCount_;
    runLoad(w);
}

template <class W>
W* Game::existing() const
{
    const auto it = slots_.find(std::type_index(typeid(W)));
    return it == slots_.end() ? nullptr : static_cast<W*>(it->second.window.get());
}

template <class V>
V& Game::vars()
{
    std::unique_ptr<RecordBase>& r = records_[std::type_index(typeid(V))];
    if (!r) r = std::make_unique<Record<V>>();
    return static_cast<Record<V>&>(*r).value;
}

template <class W>
void Game::registerWindow()
{
    registry_[std::string(W::kName)] = [](Game& g) -> Window& { return g.window<W>(); };
}

template <class F>
void Game::dispatch(F&& handler)
{
    if (ended_) return;
    ++depth_;
    try {
        handler();
    } catch (const ProgramEnd&) {
    } catch (const std::exception& e) {
        // A fault of the game itself: say so, and stop like the original did.
        reportFailure(std::string("Unexpected error: ") + e.what());
    }
    --depth_;
    afterEvent();
}

}  // namespace tk
