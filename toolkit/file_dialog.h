#pragma once
// The common file dialog: a title, a file name, a filter and a starting folder.
// A folder in the game's form ("c:\quibboimg\") starts in the asset folder.
// After a choice the file name holds the full path of the chosen file, so the
// next use starts there.

#include "toolkit/control.h"

#include <string>

namespace tk {

struct FileDialogProps {
    std::string title{};
    std::string fileName{};
    std::string filter{};
    std::string initDir{};
};

class FileDialog : public Control {
public:
    FileDialog(Window& window, std::string name, FileDialogProps props);
    Kind kind() const override { return Kind::FileDialog; }

    const std::string& title() const { return p_.title; }
    const std::string& fileName() const { return p_.fileName; }
    const std::string& filter() const { return p_.filter; }
    const std::string& initDir() const { return p_.initDir; }

    // Modal; true when the player chose a file, false when he cancelled.
    bool showSave();
    bool showOpen();

private:
    bool show(bool save);
    FileDialogProps p_;
};

}  // namespace tk
