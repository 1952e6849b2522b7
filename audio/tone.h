#pragma once
// Short tones of our own, made in memory as WAV files: the default sound and
// the beep.

#include <cstdint>
#include <vector>

namespace audio {

struct Tone {
    double hz;
    int ms;
    double amplitude;  // 0 to 1 of full scale
    double decayPerSecond;  // exponential fade; 0 keeps the level
};

// A 16-bit mono WAV file of the tone, with a few milliseconds of fade in and
// out so it starts and stops without a click.
std::vector<std::uint8_t> toneWav(const Tone& tone);

}  // namespace audio
