#pragma once
// Script files on disk: the whole file is read or written in one go and closed
// again. Only regular files are used; anything else (a folder, a pipe, which
// would hang the game, a device) is refused as an error.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace shindig {

// The text of the error, or nullopt when the file was read into `bytes`;
// only the first `limit` bytes are read.
std::optional<std::string> readScriptFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes);

// The text of the error, or nullopt when `bytes` are the file's new contents.
// A missing file is created, an existing one replaced.
std::optional<std::string> writeScriptFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace shindig
