#pragma once
// The game's sound effects and spoken words, each made by a function of its
// own: mono samples in -1..1 at kSampleRate, written as 16-bit PCM WAV.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gen {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<double>;
using SoundTable = std::map<std::string, std::function<Samples()>, std::less<>>;

// Every sound by its file's base name ("beep" for "beep.wav").
SoundTable soundTable();

}  // namespace gen
