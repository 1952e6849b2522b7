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
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(int channel, Mix_Chunk* chunk)
    {
        // Playing on a busy channel replaces what it played.
        if (chunk) Mix_PlayChannel(channel, chunk, 0);
    }
};

SdlSound::SdlSound()
{
    // SDL's own signal handlers would swallow SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Debian's mixer tries Timidity first, which has no sound font here.
    SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MID);
    Mix_SetSoundFonts(kSoundFont);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    device_ = std::make_unique<Device>();
    device_->defaultTone = chunkOf(toneWav(kDefaultTone));
    device_->beepTone = chunkOf(toneWav(kBeepTone));
}

SdlSound::~SdlSound() = default;

void SdlSound::playEffect(const std::filesystem::path& wav)
{
    if (!device_) return;
    const auto [it, added] = device_->effects.try_emplace(wav.string(), nullptr);
    if (added) it->second = Mix_LoadWAV(wav.string().c_str());
    // A file that is there but does not decode sounds like a missing one.
    device_->play(kEffectsChannel, it->second ? it->second : device_->defaultTone);
}

void SdlSound::playDefault()
{
    if (device_) device_->play(kEffectsChannel, device_->defaultTone);
}

void SdlSound::beep()
{
    if (device_) device_->play(kBeepChannel, device_->beepTone);
}

void SdlSound::playMusic(const std::filesystem::path& midi)
{
    if (!device_) return;
    Mix_HaltMusic();
    if (device_->music) Mix_FreeMusic(device_->music);
    device_->music = Mix_LoadMUS(midi.string().c_str());
    if (device_->music) Mix_PlayMusic(device_->music, 0);
}

}  // namespace audio
