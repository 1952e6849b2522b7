/*
 * Runs the modal save or open dialog through the game and keeps the chosen path as the next file
 * name.
 */
#include "toolkit/file_dialog.h"

#include "toolkit/game.h"

namespace tk {

FileDialog::FileDialog(Window& window, std::string name, FileDialogProps props)
    : Control(window, std::move(name)), p_(std::move(props))
{
}

bool FileDialog::showSave() { return show(true); }
bool FileDialog::showOpen() { return show(false); }

bool FileDialog::show(bool save)
{
    FileRequest request{save, p_.title, p_.fileName, p_.filter, game().folderFor(p_.initDir)};
    const std::optional<std::filesystem::path> chosen = game().chooseFile(request);
    // A cancelled dialog leaves the previous file name as it was.
    if (!chosen) return false;
    p_.fileName = chosen->string();
    return true;
}

}  // namespace tk
