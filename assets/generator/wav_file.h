#pragma once
// Writes samples as a PCM WAV file: mono, 16 bits, kSampleRate. Samples are
// clamped to -1..1, so nothing wraps around.

#include "assets/generator/sounds.h"

#include <filesystem>

namespace gen {

void writeWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace gen
