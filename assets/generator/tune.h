#pragma once
// The ending's tune, "stuck_with_you.mid": an original, cheerful piece of about
// a minute for melody, bass and drums (General MIDI, drums on channel 10).

#include <filesystem>

namespace gen {

void writeTune(const std::filesystem::path& file);

}  // namespace gen
