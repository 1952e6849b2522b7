/*
 * Looks for faults in the boxes a step showed, in the game's windows and in the saved pet's file.
 * The functions share no state; each returns a sentence about the first fault it meets and nullopt
 * otherwise, so a caller can run them in turn and stop at the first text.
 */
#include "play_checks.h"

#include "common/record_file.h"

#include <set>

namespace randomplay {

namespace {

constexpr int kHighestArrayIndex = 32767;
constexpr int kSavedPetRecords = 5;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::optional<std::string> faultInMessages(std::span<const tk::testing::ShownMessage> messages)
{
    for (const tk::testing::ShownMessage& m : messages) {
        for (const char* fault : {"Unexpected error: ", "File not found: ", "Invalid picture: ", "Missing layout picture: "})
            if (startsWith(m.text, fault)) return "the game said \"" + m.text + "\"";
    }
    return std::nullopt;
}

std::optional<std::string> faultInWindows(const tk::Game& game)
{
    std::set<std::string> names;
    for (const tk::Window* w : game.windows()) {
        if (!names.insert(w->name()).second) return "two windows named " + w->name();
        // Index 32767 still passes; 32768 is a fault.
        for (const tk::Control* c : w->controls())
            if (c->index() > kHighestArrayIndex)
                return w->name() + "." + c->name() + "(" + std::to_string(c->index()) + ") is past the highest index";
    }
    return std::nullopt;
}

std::optional<std::string> faultInSavedPet(const std::filesystem::path& file)
{
    const auto read = qb::readRecords(file, kSavedPetRecords);
    if (const std::string* error = std::get_if<std::string>(&read)) return "the saved pet cannot be read: " + *error;
    const auto& records = std::get<qb::RecordsRead>(read).records;
    // A record that did not decode is an empty entry. The text counts from 1, so entry 0 is
    // reported as record 1.
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!records[i]) return "record " + std::to_string(i + 1) + " of the saved pet does not decode";
    return std::nullopt;
}

}  // namespace randomplay
