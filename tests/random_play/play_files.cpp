/*
 * Chooses the answer to a file dialog, drawing from the caller's generator so that the same seed
 * repeats the choices. The extension comes from the dialog's filter, and names handed to save
 * dialogs are kept in saved_ for later dialogs.
 */
#include "play_files.h"

#include <fstream>
#include <regex>

namespace randomplay {

namespace {

constexpr int kMostDamagedBytes = 700;

template <class T>
const T& pick(const std::vector<T>& from, std::mt19937_64& rng)
{
    // The list must not be empty: size() - 1 would wrap round to the largest size_t.
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

}  // namespace

std::string firstExtension(const std::string& filter)
{
    static const std::regex pattern(R"(\*\.(\w+))");
    std::smatch m;
    return std::regex_search(filter, m, pattern) ? m[1].str() : "dat";
}

std::optional<std::filesystem::path> PlayFiles::answer(const tk::FileRequest& request, std::mt19937_64& rng)
{
    const std::string ext = firstExtension(request.filter);
    // Five equal chances. While nothing is saved, 3 falls through to the new name, which then
    // comes two times in five.
    switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
    case 0: return std::nullopt;
    case 1: {
        const std::filesystem::path empty = folder_ / ("empty." + ext);
        std::ofstream{empty, std::ios::trunc};
        return empty;
    }
    case 2: return damaged(ext, rng);
    case 3:
        if (!saved_.empty()) return pick(saved_, rng);
        [[fallthrough]];
    default: {
        // The number follows the count of saved names: after two of them comes made3, and an open
        // dialog does not use the number up.
        const std::filesystem::path made = folder_ / ("made" + std::to_string(saved_.size() + 1) + "." + ext);
        if (request.save) saved_.push_back(made);
        return made;  // to open: a file that is not there
    }
    }
}

std::filesystem::path PlayFiles::damaged(const std::string& ext, std::mt19937_64& rng) const
{
    const std::filesystem::path file = folder_ / ("damaged." + ext);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const int n = std::uniform_int_distribution<int>(1, kMostDamagedBytes)(rng);
    for (int i = 0; i < n; ++i) out.put(static_cast<char>(rng()));
    return file;
}

}  // namespace randomplay
