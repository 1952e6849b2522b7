/*
 * Loads a file whole and walks its chunks by their stated lengths, giving up with nullopt when the
 * structure does not add up. WAV numbers are read low byte first, MIDI numbers and the tags of
 * both formats high byte first. A file that cannot be opened reads as no bytes and fails the first
 * size check.
 */
#include "asset_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace assets_test {
namespace {

// Starts at the last byte, the most significant: 44 AC 00 00 gives 0xAC44, or 44100.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

std::uint32_t be(const std::vector<std::uint8_t>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + i];
    return v;
}

}  // namespace

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<WavInfo> readWav(const std::filesystem::path& file)
{
    const auto b = readBytes(file);
    if (b.size() < 12 || be(b, 0, 4) != 0x52494646 || be(b, 8, 4) != 0x57415645) return std::nullopt;
    // The RIFF size leaves out the first 8 bytes, so a truncated file or one with extra bytes at
    // the end is rejected.
    if (le(b, 4, 4) + 8 != b.size()) return std::nullopt;
    WavInfo w;
    // Samples are taken only from a data chunk that follows a 16-bit format; otherwise haveData
    // stays false and the result is nullopt.
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t id = be(b, at, 4), size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) return std::nullopt;
        if (id == 0x666D7420 && size >= 16) {  // "fmt "
            w.format = static_cast<int>(le(b, at + 8, 2));
            w.channels = static_cast<int>(le(b, at + 10, 2));
            w.rate = static_cast<int>(le(b, at + 12, 4));
            w.bits = static_cast<int>(le(b, at + 22, 2));
            haveFormat = true;
        } else if (id == 0x64617461 && haveFormat && w.bits == 16) {  // "data"
            for (std::uint32_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)));
            haveData = true;
        }
        // Chunks start at even offsets: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return w;
}

std::optional<MidiInfo> readMidi(const std::filesystem::path& file)
{
    const auto b = readBytes(file);
    if (b.size() < 14 || be(b, 0, 4) != 0x4D546864 || be(b, 4, 4) != 6) return std::nullopt;  // "MThd"
    MidiInfo m;
    m.format = static_cast<int>(be(b, 8, 2));
    const int declared = static_cast<int>(be(b, 10, 2));
    const std::uint32_t division = be(b, 12, 2);
    // A set top bit means the division is not in ticks per quarter note, which the length in
    // seconds relies on.
    if (division == 0 || division & 0x8000) return std::nullopt;
    double microsPerQuarter = 500000;
    std::uint32_t lastTick = 0;
    std::size_t at = 14;
    while (at + 8 <= b.size()) {
        if (be(b, at, 4) != 0x4D54726B) return std::nullopt;  // "MTrk"
        const std::size_t end = at + 8 + be(b, at + 4, 4);
        if (end > b.size()) return std::nullopt;
        std::size_t p = at + 8;
        std::uint32_t tick = 0;
        int status = 0;
        bool ended = false;
        // Each byte carries 7 bits and a set top bit announces another: 81 48 gives 1 × 128 + 72 =
        // 200. Fails after four bytes or at the chunk's end.
        const auto varLen = [&](std::uint32_t& v) {
            v = 0;
            for (int i = 0; i < 4 && p < end; ++i) {
                v = (v << 7) | (b[p] & 0x7F);
                if (!(b[p++] & 0x80)) return true;
            }
            return false;
        };
        while (p < end && !ended) {
            std::uint32_t delta = 0, length = 0;
            if (!varLen(delta)) return std::nullopt;
            tick += delta;
            if (p >= end) return std::nullopt;
            // Running status: a byte below 0x80 is already data, and the previous event's status
            // applies again.
            if (b[p] & 0x80) status = b[p++];
            if (status == 0xFF) {
                const int type = b[p++];
                if (!varLen(length) || p + length > end) return std::nullopt;
                if (type == 0x51 && length == 3) microsPerQuarter = be(b, p, 3);
                if (type == 0x2F) ended = true;
                p += length;
            } else if (status == 0xF0 || status == 0xF7) {
                if (!varLen(length) || p + length > end) return std::nullopt;
                p += length;
            } else if (status >= 0x80) {
                const int kind = status & 0xF0;
                // Program change and channel pressure carry one data byte, the other channel
                // events two.
                const int dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
                if (p + dataBytes > end) return std::nullopt;
                // A note-on with velocity 0 is a note-off and does not count. Channels are stored
                // from 1, so status 0x99 gives 10.
                if (kind == 0x90 && b[p + 1] > 0) m.channelsWithNotes.insert((status & 0x0F) + 1);
                p += dataBytes;
            } else {
                return std::nullopt;
            }
        }
        if (!ended || p != end) return std::nullopt;
        // Each track counts its ticks from 0, so the longest one sets the length.
        lastTick = std::max(lastTick, tick);
        ++m.tracks;
        at = end;
    }
    if (at != b.size() || m.tracks != declared) return std::nullopt;
    // One tempo, the last one read, covers the whole tune: 11520 ticks at 96 per quarter and
    // 500000 microseconds give 60 seconds.
    m.seconds = lastTick / double(division) * microsPerQuarter / 1e6;
    return m;
}

}  // namespace assets_test
