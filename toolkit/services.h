#pragma once
// The side effects the toolkit hands to the outside world, each behind a small
// interface: the Qt view and the SDL sound service in the game, recording and
// scripted doubles in tests (toolkit/testing).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

class Window;

// A decoded picture. The toolkit only needs its size; the view knows its pixels.
class Picture {
public:
    Picture(int widthPx, int heightPx) : width_(widthPx), height_(heightPx) {}
    virtual ~Picture() = default;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};
using PicturePtr = std::shared_ptr<const Picture>;

class PictureService {
public:
    virtual ~PictureService() = default;
    // A picture file; nullptr when it does not decode.
    virtual PicturePtr load(const std::filesystem::path& file) = 0;
    // A picture of a window layout, compiled into the game; nullptr when unknown.
    virtual PicturePtr embedded(std::string_view name) = 0;
};

enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct FileRequest {
    bool save = false;
    std::string title{};
    std::string fileName{};  // the name the dialog starts with
    std::string filter{};  // "Description (*.ext)|*.ext|..."
    std::filesystem::path folder{};
};

// Modal dialogs. A call returns when the player has answered; meanwhile the game's
// timers may go on ticking (the game's own guards handle that).
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A carriage return in the text breaks the line.
    virtual MsgAnswer message(const std::string& title, const std::string& text, MsgButtons buttons) = 0;
    // The chosen file, or nullopt when the player cancels.
    virtual std::optional<std::filesystem::path> chooseFile(const FileRequest& request) = 0;
};

// Sounds start at once and return; nothing here may fail the game.
class SoundService {
public:
    virtual ~SoundService() = default;
    // One effects channel: a new effect cuts off the one playing.
    virtual void playEffect(const std::filesystem::path& wav) = 0;
    // In place of an effect whose file is missing.
    virtual void playDefault() = 0;
    // The system beep, on a channel of its own.
    virtual void beep() = 0;
    // A MIDI file, played once.
    virtual void playMusic(const std::filesystem::path& midi) = 0;
};

// What shows the windows. The toolkit tells it about the windows' lives; sync()
// after every event brings the screen up to date with the windows' state.
class View {
public:
    virtual ~View() = default;
    virtual void windowShown(Window& w) = 0;   // shown first, or brought to the front
    virtual void windowClosed(Window& w) = 0;  // before the window's controls go
    virtual void drawNow(Window& w) = 0;       // a synchronous repaint, no event handling
    virtual void sync() = 0;
    virtual void programEnded() = 0;
};

}  // namespace tk
