/*
 * Builds a format 1 MIDI file in memory and saves it in one go. A MidiTrack collects raw event
 * bytes, each with its absolute tick and a rank for ties, and its calls may come in any time order
 * because chunk() sorts a copy. writeMidi() puts the file header first and then asks each track
 * for its finished chunk.
 */
#include "assets/generator/midi_file.h"

#include "assets/generator/byte_writer.h"

#include <algorithm>

namespace gen {
namespace {

std::uint8_t byte(int v) { return static_cast<std::uint8_t>(v); }

// Cuts the number into groups of 7 bits, lowest first, then writes them highest first with the top
// bit set on all but the last byte. 200 gives the groups 0x48 and 0x01 and is written 0x81 0x48; 0
// still gives one byte. Five groups are enough for 32 bits.
void variableLength(ByteWriter& out, std::uint32_t v)
{
    std::uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = v & 0x7F;
        v >>= 7;
    } while (v);
    while (n--) out.u8(static_cast<std::uint8_t>(groups[n] | (n ? 0x80 : 0)));
}

}  // namespace

MidiTrack::MidiTrack(std::string name)
{
    std::vector<std::uint8_t> meta{0xFF, 0x03, byte(static_cast<int>(name.size()))};
    meta.insert(meta.end(), name.begin(), name.end());
    events_.push_back({0, 1, meta});
}

void MidiTrack::tempo(std::uint32_t tick, std::uint32_t us)
{
    events_.push_back({tick, 1, {0xFF, 0x51, 0x03, byte(us >> 16 & 0xFF), byte(us >> 8 & 0xFF), byte(us & 0xFF)}});
}

void MidiTrack::timeSignature(std::uint32_t tick, int beats, int beatNote)
{
    // MIDI stores the beat note as a power of two: 4 gives 2, 8 gives 3.
    int power = 0;
    while ((1 << power) < beatNote) ++power;
    events_.push_back({tick, 1, {0xFF, 0x58, 0x04, byte(beats), byte(power), 24, 8}});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program)
{
    events_.push_back({tick, 1, {byte(0xC0 | (channel - 1)), byte(program)}});
}

void MidiTrack::controller(std::uint32_t tick, int channel, int number, int value)
{
    events_.push_back({tick, 1, {byte(0xB0 | (channel - 1)), byte(number), byte(value)}});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity)
{
    events_.push_back({tick, 2, {byte(0x90 | (channel - 1)), byte(key), byte(velocity)}});
    events_.push_back({tick + length, 0, {byte(0x80 | (channel - 1)), byte(key), 0}});
}

std::vector<std::uint8_t> MidiTrack::chunk() const
{
    std::vector<Event> sorted = events_;
    // Stable, so settings at one tick stay in the order of their calls.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    ByteWriter body;
    std::uint32_t now = 0;
    for (const auto& e : sorted) {
        // Events at ticks 0, 480 and 480 get the deltas 0, 480 and 0.
        variableLength(body, e.tick - now);
        now = e.tick;
        body.append(e.bytes);
    }
    variableLength(body, 0);
    body.append({0xFF, 0x2F, 0x00});
    ByteWriter out;
    out.text("MTrk");
    out.u32be(static_cast<std::uint32_t>(body.bytes().size()));
    out.append(body.bytes());
    return out.bytes();
}

void writeMidi(const std::filesystem::path& file, int ticksPerQuarter, const std::vector<MidiTrack>& tracks)
{
    ByteWriter out;
    out.text("MThd");
    out.u32be(6);
    out.u16be(1);
    out.u16be(static_cast<std::uint16_t>(tracks.size()));
    out.u16be(static_cast<std::uint16_t>(ticksPerQuarter));
    for (const auto& t : tracks) out.append(t.chunk());
    out.save(file);
}

}  // namespace gen
