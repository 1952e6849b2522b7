#pragma once
// The sound service's fixed settings.

#include "audio/tone.h"

namespace audio {

// Debian's General MIDI sound font (timgm6mb-soundfont).
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

inline constexpr int kRate = 44100;
inline constexpr int kChunkFrames = 1024;

// Effects share one channel, so a new one cuts off the last; the beep has its own.
inline constexpr int kEffectsChannel = 0;
inline constexpr int kBeepChannel = 1;
inline constexpr int kChannels = 2;

// The device closes after this long without a sound, looked at this often.
inline constexpr int kCloseAfterSilenceMs = 10000;
inline constexpr int kSilenceCheckMs = 1000;

// Played in place of an effect whose file is missing: a soft falling ding.
inline constexpr Tone kDefaultTone{.hz = 660, .ms = 300, .amplitude = 0.45, .decayPerSecond = 8};
// The system beep: short and plain.
inline constexpr Tone kBeepTone{.hz = 880, .ms = 120, .amplitude = 0.4, .decayPerSecond = 0};

}  // namespace audio
