#pragma once
// Spoken words, from espeak-ng run at build time: the pet's squeaky voice for
// his own sounds and a hype man's voice for the dance. The text-to-speech
// program must be installed; without it the generator fails with a message.

#include "assets/generator/sounds.h"

#include <string>

namespace gen {

struct Voice {
    std::string name;  // an espeak-ng voice, "en-us+m3"
    int pitch;         // 0..99
    int wordsPerMinute;
    double speedUp;    // played faster afterwards (1: as spoken)
};

Voice petVoice();
Voice danceVoice();

// The words spoken, trimmed of silence, at kSampleRate.
Samples say(const std::string& words, const Voice& voice);

}  // namespace gen
