#pragma once
// Qt's message boxes and file dialog, application-modal. Each runs a nested
// event loop: the game's timers go on ticking meanwhile.

#include "toolkit/services.h"

namespace qtview {

class QtDialogs : public tk::Dialogs {
public:
    tk::MsgAnswer message(const std::string& title, const std::string& text, tk::MsgButtons buttons) override;
    // Qt's own dialog, the same on every desktop.
    std::optional<std::filesystem::path> chooseFile(const tk::FileRequest& request) override;
};

}  // namespace qtview
