#pragma once
// The folder that stands for "c:\quibboimg\". The game names its files in that
// form ("c:\QuibboImg\Eating1.bmp"); locate() maps such a name onto the real
// folder. The prefix and the file name are matched without regard to case.
// A name that is not directly inside the folder (another drive or folder, a
// separator or ".." in the file name) is refused: it can never reach a file
// outside the asset folder, whoever wrote it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qb {

class AssetFolder {
public:
    static constexpr std::string_view kGamePrefix = "c:\\quibboimg\\";

    explicit AssetFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The real path for a game path inside the folder: the existing file whose name
    // matches without regard to case, else the folder joined with the name as written
    // (so a file can be created there). nullopt for a refused name.
    std::optional<std::filesystem::path> locate(std::string_view gamePath) const;

    // locate(), but only for a file that exists.
    std::optional<std::filesystem::path> existing(std::string_view gamePath) const;

    // The file name a game path names inside the folder, or nullopt when refused.
    static std::optional<std::string> fileName(std::string_view gamePath);

private:
    std::optional<std::string> match(const std::string& lowerName) const;
    void rescan() const;

    std::filesystem::path root_;
    mutable std::unordered_map<std::string, std::string> byLowerName_;
};

std::string toLower(std::string_view s);

}  // namespace qb
