#pragma once
// The game's sound on SDL2_mixer: WAV effects on one channel (a new effect cuts
// off the one playing), the default sound and the beep as tones of our own (the
// beep on a channel of its own), and MIDI files played once through FluidSynth
// with Debian's General MIDI sound font. Only SDL's audio is started; Qt owns
// the windows.
//
// The device is open only while sound plays: the first sound opens it, and it
// closes once nothing has played for kCloseAfterSilenceMs (an open device costs
// a thread mixing silence). The silence is watched on the scheduler's clock,
// which must outlive the service.
//
// Without an audio device (a server, CI) the service is silent: every call
// returns at once and nothing fails. One instance at a time: it owns SDL's audio.

#include "toolkit/scheduler.h"
#include "toolkit/services.h"

#include <cstdint>
#include <memory>

namespace audio {

class SdlSound : public tk::SoundService {
public:
    explicit SdlSound(tk::Scheduler& scheduler);
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() override;

    // No device could be opened: nothing will be heard.
    bool silent() const { return broken_; }
    // The device is open now.
    bool deviceOpen() const { return device_ != nullptr; }

    void playEffect(const std::filesystem::path& wav) override;
    void playDefault() override;
    void beep() override;
    void playMusic(const std::filesystem::path& midi) override;

private:
    struct Device;
    // The open device, opened when it is not; nullptr when it cannot be.
    Device* device();
    void watchSilence();

    tk::Scheduler& scheduler_;
    tk::Scheduler::TimerId watch_;
    std::unique_ptr<Device> device_;
    std::int64_t lastHeardMs_ = 0;
    bool started_ = false;  // SDL's audio
    bool broken_ = false;
};

}  // namespace audio
