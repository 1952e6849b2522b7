#pragma once
// A standard MIDI file of format 1, written by our own code: one track of
// events per part, at a fixed number of ticks per quarter note.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gen {

class MidiTrack {
public:
    explicit MidiTrack(std::string name);

    // Channels count from 1 to 16 (drums are 10); notes and values from 0 to 127.
    void tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    void timeSignature(std::uint32_t tick, int beats, int beatNote);
    void program(std::uint32_t tick, int channel, int program);
    void controller(std::uint32_t tick, int channel, int number, int value);
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

    // The track chunk: events in time order (at one tick, a note ends before the
    // next starts), delta times as variable-length numbers, and the end mark.
    std::vector<std::uint8_t> chunk() const;

private:
    struct Event {
        std::uint32_t tick;
        int order;  // ends first, then settings, then starts
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Event> events_;
};

void writeMidi(const std::filesystem::path& file, int ticksPerQuarter, const std::vector<MidiTrack>& tracks);

}  // namespace gen
