/*
 * Computes a faded sine sample by sample and appends it to a hand-built 44-byte WAV header, whose
 * size fields are worked out from the frame count before any sample exists.
 */
#include "audio/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

namespace {

constexpr int kToneRate = 22050;
constexpr double kEdgeMs = 5;

void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes)
{
    // Lowest byte first, as WAV requires; bytes of the value beyond the count are dropped.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> toneWav(const Tone& tone)
{
    const int frames = kToneRate * tone.ms / 1000;
    const auto dataBytes = static_cast<std::uint32_t>(frames * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, kToneRate, 4);
    put(out, kToneRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    putTag(out, "data");
    put(out, dataBytes, 4);

    const double edge = kEdgeMs * kToneRate / 1000;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kToneRate;
        // The smallest ramp wins: an edge is 110.25 frames, so before the decay the level starts
        // at 0 and is full from frame 111 until fewer than 111 remain; a tone under 10 ms never
        // gets there.
        const double envelope = std::min({1.0, i / edge, (frames - i) / edge}) * std::exp(-tone.decayPerSecond * t);
        const double v = tone.amplitude * envelope * std::sin(2 * std::numbers::pi * tone.hz * t);
        put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
    }
    return out;
}

}  // namespace audio
