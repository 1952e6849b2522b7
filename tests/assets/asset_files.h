#pragma once
// Readers for the tests: what a WAV or MIDI file holds, read from its bytes
// without the generator's code, so a fault in the writers shows.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace assets_test {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);

struct WavInfo {
    int format = 0;  // 1: PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};
// nullopt when the file is no RIFF WAVE with a fmt and a data chunk that fit.
std::optional<WavInfo> readWav(const std::filesystem::path& file);

struct MidiInfo {
    int format = 0;
    int tracks = 0;
    std::set<int> channelsWithNotes;  // 1..16
    double seconds = 0;               // to the last event, at the file's tempo
};
// nullopt when the header, a track chunk or an event does not parse.
std::optional<MidiInfo> readMidi(const std::filesystem::path& file);

}  // namespace assets_test
