#pragma once
// The files a random player offers the game's file dialogs, all in one folder
// of their own: an empty one, a damaged one (new bytes each time) and the files
// the game saved there earlier in the run.

#include "toolkit/services.h"

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace randomplay {

class PlayFiles {
public:
    // `folder` must exist and stays the caller's.
    explicit PlayFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The answer to a file dialog: cancel, or one of the files, or a new name.
    std::optional<std::filesystem::path> answer(const tk::FileRequest& request, std::mt19937_64& rng);

private:
    std::filesystem::path damaged(const std::string& ext, std::mt19937_64& rng) const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> saved_;  // names given to save dialogs
};

// The first extension a dialog's filter names ("Scripts (*.qds)|*.qds" gives
// "qds"); "dat" when it names none.
std::string firstExtension(const std::string& filter);

}  // namespace randomplay
