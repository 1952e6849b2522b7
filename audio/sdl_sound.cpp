#include "audio/sdl_sound.h"

#include "audio/sound_settings.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

namespace audio {

namespace {

Mix_Chunk* chunkOf(const std::vector<std::uint8_t>& wav)
{
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

}  // namespace

// The open device and what plays on it. Chunks stay loaded until the device
// closes: the mixer may still be reading one that was cut off.
struct SdlSound::Device {
    Mix_Chunk* defaultTone = nullptr;
    Mix_Chunk* beepTone = nullptr;
    std::map<std::string, Mix_Chunk*> effects;
    Mix_Music* music = nullptr;

    ~Device()
    {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music) Mix_FreeMusic(music);
        for (auto& [file, chunk] : effects)
            if (chunk) Mix_FreeChunk(chunk);
        if (defaultTone) Mix_FreeChunk(defaultTone);
        if (beepTone) Mix_FreeChunk(beepTone);
        Mix_CloseAudio();
    }

    void play(int channel, Mix_Chunk* chunk)
    {
        // Playing on a busy channel replaces what it played.
        if (chunk) Mix_PlayChannel(channel, chunk, 0);
    }

    bool playing() const { return Mix_Playing(-1) > 0 || Mix_PlayingMusic(); }
};

SdlSound::SdlSound(tk::Scheduler& scheduler) : scheduler_(scheduler), watch_(scheduler.create([this] { watchSilence(); }))
{
    // SDL's own signal handlers would swallow SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Debian's mixer tries Timidity first, which has no sound font here.
    SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    broken_ = !started_;
    if (!started_) return;
    Mix_Init(MIX_INIT_MID);
    Mix_SetSoundFonts(kSoundFont);
}

SdlSound::~SdlSound()
{
    scheduler_.destroy(watch_);
    device_.reset();
    if (!started_) return;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlSound::Device* SdlSound::device()
{
    if (broken_) return nullptr;
    lastHeardMs_ = scheduler_.nowMs();
    if (device_) return device_.get();
    // A device that once failed to open stays silent: trying again at every sound
    // could stall the game each time.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        broken_ = true;
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    device_ = std::make_unique<Device>();
    device_->defaultTone = chunkOf(toneWav(kDefaultTone));
    device_->beepTone = chunkOf(toneWav(kBeepTone));
    scheduler_.start(watch_, kSilenceCheckMs);
    return device_.get();
}

void SdlSound::watchSilence()
{
    if (!device_) return;
    const std::int64_t now = scheduler_.nowMs();
    if (device_->playing()) {
        lastHeardMs_ = now;
        return;
    }
    if (now - lastHeardMs_ < kCloseAfterSilenceMs) return;
    scheduler_.stop(watch_);
    device_.reset();
}

void SdlSound::playEffect(const std::filesystem::path& wav)
{
    Device* d = device();
    if (!d) return;
    const auto [it, added] = d->effects.try_emplace(wav.string(), nullptr);
    if (added) it->second = Mix_LoadWAV(wav.string().c_str());
    // A file that is there but does not decode sounds like a missing one.
    d->play(kEffectsChannel, it->second ? it->second : d->defaultTone);
}

void SdlSound::playDefault()
{
    if (Device* d = device()) d->play(kEffectsChannel, d->defaultTone);
}

void SdlSound::beep()
{
    if (Device* d = device()) d->play(kBeepChannel, d->beepTone);
}

void SdlSound::playMusic(const std::filesystem::path& midi)
{
    Device* d = device();
    if (!d) return;
    Mix_HaltMusic();
    if (d->music) Mix_FreeMusic(d->music);
    d->music = Mix_LoadMUS(midi.string().c_str());
    if (d->music) Mix_PlayMusic(d->music, 0);
}

}  // namespace audio
