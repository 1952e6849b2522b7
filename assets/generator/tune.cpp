// "Stuck with you", the ending's tune: 32 bars of 4/4 at 126 beats a minute
// (about 61 seconds) in C major. Two bars of drums and bass, a bouncy theme,
// a rising middle part, the theme again and a short ending on a held chord.
// A square-wave lead, electric piano off-beat chords, finger bass and drums.

#include "assets/generator/tune.h"

#include "assets/generator/midi_file.h"

#include <array>
#include <string>
#include <vector>

namespace gen {
namespace {

constexpr int kTicks = 480;  // per quarter note
constexpr std::uint32_t kEighth = kTicks / 2, kBar = kTicks * 4;
constexpr std::uint32_t kTempo = 60'000'000 / 126;
constexpr int kBars = 32;

constexpr int kLeadChannel = 1, kChordChannel = 2, kBassChannel = 3, kDrumChannel = 10;
constexpr int kSquareLead = 80, kElectricPiano = 4, kFingerBass = 33;  // General MIDI programs, from 0
constexpr int kKick = 36, kSnare = 38, kClosedHat = 42, kOpenHat = 46, kCrash = 49, kLowTom = 45, kMidTom = 47,
              kHighTom = 50;

// Notes by name: C4 is 60.
enum : int { A3 = 57, B3 = 59, C4 = 60, E4 = 64, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77,
             G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88, Rest = 0 };

struct Note {
    int key;
    int eighths;
};

// The theme, over C G Am F C G F-G C.
const std::vector<Note> kTheme = {
    {E5, 2}, {G5, 1}, {E5, 1}, {C5, 2}, {E5, 2},  {D5, 2}, {B4, 1}, {D5, 1}, {G5, 4},
    {C5, 2}, {E5, 1}, {A5, 1}, {G5, 2}, {E5, 2},  {F5, 1}, {E5, 1}, {D5, 1}, {C5, 1}, {A4, 4},
    {E5, 2}, {G5, 1}, {E5, 1}, {C6, 2}, {G5, 2},  {B4, 1}, {D5, 1}, {G5, 1}, {F5, 1}, {D5, 4},
    {A5, 2}, {F5, 2}, {G5, 2}, {B4, 2},           {C5, 6}, {Rest, 2},
};

// The middle part, climbing over F G Em Am F G C C.
const std::vector<Note> kMiddle = {
    {A5, 1}, {A5, 1}, {G5, 1}, {F5, 1}, {A5, 2}, {C6, 2},  {B5, 2}, {G5, 2}, {D5, 4},
    {G5, 1}, {G5, 1}, {F5, 1}, {E5, 1}, {G5, 2}, {B5, 2},  {C6, 3}, {A5, 1}, {E5, 4},
    {F5, 1}, {G5, 1}, {A5, 1}, {C6, 1}, {A5, 2}, {F5, 2},  {G5, 1}, {A5, 1}, {B5, 1}, {D6, 1}, {B5, 2}, {G5, 2},
    {E6, 2}, {D6, 1}, {C6, 1}, {G5, 2}, {E5, 2},  {C6, 2}, {G5, 1}, {A5, 1}, {B5, 4},
};

// The ending, over F G Em-Am F-G C, and the last chord held.
const std::vector<Note> kEnding = {
    {A5, 2}, {C6, 2}, {A5, 2}, {F5, 2}, {G5, 2}, {B5, 2}, {D6, 4},
    {E6, 2}, {D6, 2}, {C6, 2}, {B5, 2}, {A5, 2}, {C6, 2}, {B5, 2}, {D6, 2},
    {C6, 8}, {C6, 8},
};

// A chord per half bar, by root name; two halves per bar.
enum class Chord { C, G, Am, F, Em };

std::array<int, 3> voicing(Chord c)
{
    switch (c) {
    case Chord::C: return {C4, E4, G4};
    case Chord::G: return {B3, 62, G4};
    case Chord::Am: return {C4, E4, A4};
    case Chord::F: return {C4, 65, A4};
    case Chord::Em: return {B3, E4, G4};
    }
    return {};
}

int bassRoot(Chord c)
{
    switch (c) {
    case Chord::C: return 36;
    case Chord::G: return 43;
    case Chord::Am: return 45;
    case Chord::F: return 41;
    case Chord::Em: return 40;
    }
    return 36;
}

std::vector<Chord> halves()
{
    using enum Chord;
    const std::vector<Chord> theme = {C, C, G, G, Am, Am, F, F, C, C, G, G, F, G, C, C};
    const std::vector<Chord> middle = {F, F, G, G, Em, Em, Am, Am, F, F, G, G, C, C, C, C};
    const std::vector<Chord> ending = {F, F, G, G, Em, Am, F, G, C, C, C, C};
    std::vector<Chord> all = {C, C, C, C};  // the intro
    for (const auto* part : {&theme, &middle, &theme, &ending}) all.insert(all.end(), part->begin(), part->end());
    return all;
}

std::uint32_t lay(MidiTrack& t, std::uint32_t at, const std::vector<Note>& notes, int velocity)
{
    for (const auto& n : notes) {
        const std::uint32_t length = n.eighths * kEighth;
        if (n.key != Rest) t.note(at, length - 20, kLeadChannel, n.key, velocity);
        at += length;
    }
    return at;
}

MidiTrack conductor()
{
    MidiTrack t("Stuck with you");
    t.tempo(0, kTempo);
    t.timeSignature(0, 4, 4);
    return t;
}

MidiTrack lead()
{
    MidiTrack t("Lead");
    t.program(0, kLeadChannel, kSquareLead);
    t.controller(0, kLeadChannel, 7, 92);
    std::uint32_t at = 2 * kBar;
    at = lay(t, at, kTheme, 96);
    at = lay(t, at, kMiddle, 100);
    at = lay(t, at, kTheme, 104);
    lay(t, at, kEnding, 104);
    return t;
}

MidiTrack chords()
{
    MidiTrack t("Chords");
    t.program(0, kChordChannel, kElectricPiano);
    t.controller(0, kChordChannel, 7, 70);
    const auto all = halves();
    for (std::size_t h = 4; h < all.size(); ++h) {
        const std::uint32_t half = static_cast<std::uint32_t>(h) * kBar / 2;
        const bool last = h + 2 >= all.size();
        for (int key : voicing(all[h])) {
            if (last) {
                if (h + 2 == all.size()) t.note(half, kBar - 10, kChordChannel, key, 80);
                continue;
            }
            // Off-beat stabs: on the "and" of each beat in the half bar.
            t.note(half + kEighth, kEighth - 30, kChordChannel, key, 64);
            t.note(half + 3 * kEighth, kEighth - 30, kChordChannel, key, 58);
        }
    }
    return t;
}

MidiTrack bass()
{
    MidiTrack t("Bass");
    t.program(0, kBassChannel, kFingerBass);
    t.controller(0, kBassChannel, 7, 100);
    const auto all = halves();
    for (std::size_t h = 0; h < all.size(); ++h) {
        const std::uint32_t half = static_cast<std::uint32_t>(h) * kBar / 2;
        const int root = bassRoot(all[h]);
        if (h + 2 >= all.size()) {
            if (h + 2 == all.size()) t.note(half, kBar - 10, kBassChannel, root, 100);
            continue;
        }
        // Root, octave jump, root, fifth: a bouncing line.
        t.note(half, kEighth * 2 - 30, kBassChannel, root, 100);
        t.note(half + 2 * kEighth, kEighth - 20, kBassChannel, root + 12, 88);
        t.note(half + 3 * kEighth, kEighth - 20, kBassChannel, h % 2 ? root + 7 : root, 92);
    }
    return t;
}

MidiTrack drums()
{
    MidiTrack t("Drums");
    t.controller(0, kDrumChannel, 7, 100);
    for (int bar = 0; bar < kBars; ++bar) {
        const std::uint32_t b = static_cast<std::uint32_t>(bar) * kBar;
        if (bar == kBars - 1) {
            // The held last chord: one crash and kick, then silence.
            t.note(b, kEighth, kDrumChannel, kCrash, 110);
            t.note(b, kEighth, kDrumChannel, kKick, 110);
            continue;
        }
        const bool sectionStart = bar == 2 || bar == 10 || bar == 18 || bar == 26;
        const bool fill = bar == 9 || bar == 17 || bar == 25 || bar == kBars - 2;
        if (sectionStart) t.note(b, kEighth, kDrumChannel, kCrash, 108);
        for (int beat = 0; beat < 4; ++beat) {
            const std::uint32_t at = b + beat * kTicks;
            if (fill && beat == 3) {
                // A run down the toms into the next part.
                const int toms[] = {kSnare, kHighTom, kMidTom, kLowTom};
                for (int i = 0; i < 4; ++i) t.note(at + i * kTicks / 4, kTicks / 4, kDrumChannel, toms[i], 96 + i * 4);
                continue;
            }
            t.note(at, kEighth, kDrumChannel, beat % 2 ? kSnare : kKick, beat % 2 ? 100 : 110);
            if (beat == 2) t.note(at + kEighth, kEighth, kDrumChannel, kKick, 84);
            t.note(at, kEighth, kDrumChannel, kClosedHat, 70);
            t.note(at + kEighth, kEighth, kDrumChannel, bar % 4 == 3 && beat == 3 ? kOpenHat : kClosedHat, 56);
        }
    }
    return t;
}

}  // namespace

void writeTune(const std::filesystem::path& file)
{
    writeMidi(file, kTicks, {conductor(), lead(), chords(), bass(), drums()});
}

}  // namespace gen
