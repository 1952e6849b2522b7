#pragma once
// What a random player checks after every step: each check names the first
// fault it finds, or nothing.

#include "toolkit/game.h"
#include "toolkit/testing/scripted_dialogs.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace randomplay {

// The boxes of one step: no handler failed ("Unexpected error: ..."), and no
// picture was missing from an asset folder that holds every file the game makes.
std::optional<std::string> faultInMessages(std::span<const tk::testing::ShownMessage> messages);

// Every window exists once under its name, and no control array goes past the
// highest index an array may have.
std::optional<std::string> faultInWindows(const tk::Game& game);

// After a save was reported done: the saved pet's five records all decode.
std::optional<std::string> faultInSavedPet(const std::filesystem::path& file);

}  // namespace randomplay
