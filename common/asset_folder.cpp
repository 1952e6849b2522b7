/*
 * Turns a game path into a real one in two steps: fileName() checks and strips the path without
 * touching the disk, then match() looks the lower-cased name up in a cached listing of the folder.
 * The const lookups refill that mutable cache through rescan() and take no lock, so callers on
 * several threads must take turns.
 */
#include "common/asset_folder.h"

#include <algorithm>
#include <system_error>

namespace qb {

std::string toLower(std::string_view s)
{
    std::string r(s);
    // Folds A to Z only, whatever the locale: the bytes of an accented UTF-8 letter pass through
    // unchanged.
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return r;
}

AssetFolder::AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> AssetFolder::fileName(std::string_view gamePath)
{
    // The bare prefix is refused too, so the name below has at least one character.
    if (gamePath.size() <= kGamePrefix.size() || toLower(gamePath.substr(0, kGamePrefix.size())) != kGamePrefix)
        return std::nullopt;
    const std::string_view name = gamePath.substr(kGamePrefix.size());
    // A NUL is refused because C file calls would stop at it and open another name than the one
    // checked here.
    if (name.find_first_of("\\/:") != std::string_view::npos || name.find("..") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return std::nullopt;
    return std::string(name);
}

std::optional<std::filesystem::path> AssetFolder::locate(std::string_view gamePath) const
{
    const std::optional<std::string> name = fileName(gamePath);
    if (!name) return std::nullopt;
    if (const std::optional<std::string> actual = match(toLower(*name))) return root_ / *actual;
    return root_ / *name;
}

std::optional<std::filesystem::path> AssetFolder::existing(std::string_view gamePath) const
{
    const std::optional<std::string> name = fileName(gamePath);
    if (!name) return std::nullopt;
    const std::optional<std::string> actual = match(toLower(*name));
    if (!actual) return std::nullopt;
    return root_ / *actual;
}

std::optional<std::string> AssetFolder::match(const std::string& lowerName) const
{
    // The listing is cached; a miss reads the folder again, since files appear
    // while the game runs (the saved pet).
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const auto it = byLowerName_.find(lowerName); it != byLowerName_.end()) {
            std::error_code ec;
            // A listed file may have been deleted since: the first round then rescans, and the
            // second decides from the fresh listing.
            if (std::filesystem::is_regular_file(root_ / it->second, ec)) return it->second;
        }
        if (attempt == 0) rescan();
    }
    return std::nullopt;
}

void AssetFolder::rescan() const
{
    // Cleared first, or names of deleted files would stay and win over new case variants.
    byLowerName_.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
        const std::string name = entry.path().filename().string();
        byLowerName_.emplace(toLower(name), name);  // first of several case variants wins
    }
}

}  // namespace qb
