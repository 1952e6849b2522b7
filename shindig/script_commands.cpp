// Saving and loading the dance through the editor's file dialog.
//
// Unlike the first version of the game, a file that cannot be written or read
// (a missing folder or file, no permission, a folder or a pipe in its place) is
// reported and the game goes on, with the dance as it was; a cancelled dialog
// does nothing.

#include "shindig/form12.h"
#include "shindig/script.h"
#include "shindig/script_file.h"

namespace shindig {

void Form12::save()
{
    if (!CommonDialog1.showSave()) return;
    const std::string script = writeScript(List1.items(), codes_.ActionCodes);
    if (const auto error = writeScriptFile(CommonDialog1.fileName(), script)) {
        game().msgBox("The dance could not be saved: " + *error);
        return;
    }
    game().msgBox("File Saved.");
}

// The whole file is read before the dance changes, so a tick of the player
// sees either the old dance or the new one.
void Form12::load()
{
    if (!CommonDialog1.showOpen()) return;
    std::string bytes;
    if (const auto error = readScriptFile(CommonDialog1.fileName(), kMaxScriptBytes, bytes)) {
        game().msgBox("The dance could not be loaded: " + *error);
        return;
    }
    Dance dance = readScript(bytes);
    List1.clear();
    codes_.ActionCodes.fill(qb::Value{});
    for (std::size_t i = 0; i < dance.rows.size(); ++i) {
        List1.addItem(std::move(dance.rows[i]));
        codes_.ActionCodes[i] = std::move(dance.codes[i]);
    }
    UpdateItemCounts();
    game().msgBox("File Loaded.");
}

}  // namespace shindig
