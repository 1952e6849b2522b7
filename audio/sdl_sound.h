#pragma once
// The game's sound on SDL2_mixer: WAV effects on one channel (a new effect cuts
// off the one playing), the default sound and the beep as tones of our own (the
// beep on a channel of its own), and MIDI files played once through FluidSynth
// with Debian's General MIDI sound font. Only SDL's audio is started; Qt owns
// the windows.
//
// Without an audio device (a server, CI) the service is silent: every call
// returns at once and nothing fails. One instance at a time: it owns SDL's audio.

#include "toolkit/services.h"

#include <memory>

namespace audio {

class SdlSound : public tk::SoundService {
public:
    SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() override;

    // No device could be opened: nothing will be heard.
    bool silent() const { return !device_; }

    void playEffect(const std::filesystem::path& wav) override;
    void playDefault() override;
    void beep() override;
    void playMusic(const std::filesystem::path& midi) override;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace audio
