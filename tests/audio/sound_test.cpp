#include "audio/sdl_sound.h"
#include "audio/sound_settings.h"
#include "audio/tone.h"
#include "toolkit/testing/test_game.h"
#include "toolkit/virtual_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace {

// The disk driver writes 16-bit stereo frames at the rate the service asks for.
constexpr int kRate = 44100;

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// One note on a piano, half a second at 120 beats a minute.
std::vector<std::uint8_t> oneNoteMidi()
{
    const std::vector<std::uint8_t> track = {
        0x00, 0xC0, 0x00,        // piano
        0x00, 0x90, 60, 110,     // C4 on
        0x60, 0x80, 60, 0,       // one beat later off
        0x00, 0xFF, 0x2F, 0x00,  // end of track
    };
    std::vector<std::uint8_t> midi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0,
                                      static_cast<std::uint8_t>(track.size())};
    midi.insert(midi.end(), track.begin(), track.end());
    return midi;
}

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

struct Heard {
    int peak = 0;
    double spanMs = 0;  // from the first to the last sample above the noise floor
};

class DiskSound : public ::testing::Test {
protected:
    DiskSound()
    {
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        writeFile(folder_ / "quiet.wav", audio::toneWav({.hz = 440, .ms = 1000, .amplitude = 0.2, .decayPerSecond = 0}));
        writeFile(folder_ / "short.wav", audio::toneWav({.hz = 660, .ms = 600, .amplitude = 0.2, .decayPerSecond = 0}));
        writeFile(folder_ / "loud.wav", audio::toneWav({.hz = 880, .ms = 150, .amplitude = 0.6, .decayPerSecond = 0}));
        writeFile(folder_ / "tune.mid", oneNoteMidi());
        std::ofstream(folder_ / "broken.wav") << "no sound in here";
    }
    ~DiskSound() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path file(const char* name) const { return folder_ / name; }

    // The silence is watched on this clock; the sound itself plays in real time.
    tk::VirtualClock clock;

    // Runs `script` on a fresh service, then reads what its device played (the
    // disk driver starts its file anew each time the device opens).
    Heard play(const std::function<void(audio::SdlSound&)>& script)
    {
        {
            audio::SdlSound sound(clock);
            EXPECT_FALSE(sound.silent());
            script(sound);
        }
        return heard();
    }

private:
    // What the device played, once the service has closed it.
    Heard heard() const
    {
        std::ifstream in(output_, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Heard h;
        std::int64_t first = -1, last = -1;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const int s = std::abs(static_cast<int>(static_cast<std::int16_t>(
                static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
            h.peak = std::max(h.peak, s);
            if (s > 200) {
                const auto frame = static_cast<std::int64_t>(i / 4);
                if (first < 0) first = frame;
                last = frame;
            }
        }
        if (first >= 0) h.spanMs = static_cast<double>(last - first) * 1000 / kRate;
        return h;
    }

    std::filesystem::path folder_ = tk::testing::makeTempFolder("audio-test");
    std::string output_ = (folder_ / "played.raw").string();
};

}  // namespace

// A WAV effect reaches the device whole.
TEST_F(DiskSound, PlayedWavProducesSamples)
{
    const Heard h = play([&](audio::SdlSound& sound) {
        sound.playEffect(file("short.wav"));
        pause(900);
    });
    EXPECT_GT(h.peak, 5000);
    EXPECT_NEAR(h.spanMs, 600, 60);
}

// One effects channel: the second effect cuts off the first.
TEST_F(DiskSound, SecondEffectCutsOffTheFirst)
{
    const Heard h = play([&](audio::SdlSound& sound) {
        sound.playEffect(file("quiet.wav"));
        pause(300);
        sound.playEffect(file("loud.wav"));
        pause(1200);
    });
    EXPECT_GT(h.peak, 15000) << "the second effect played";
    EXPECT_LT(h.spanMs, 800) << "the first one, 1000 ms long, went on";
}

// The beep has its own channel: it plays over an effect without cutting it off.
TEST_F(DiskSound, BeepLeavesTheEffectPlaying)
{
    const Heard h = play([&](audio::SdlSound& sound) {
        sound.playEffect(file("short.wav"));
        pause(200);
        sound.beep();
        pause(800);
    });
    EXPECT_GT(h.peak, 15000) << "both at once";
    EXPECT_NEAR(h.spanMs, 600, 60);
}

// The default tone (the game's stand-in for a missing file) is a short tone of
// its own, and it also stands in for a file that does not decode.
TEST_F(DiskSound, DefaultToneStandsInForASoundThatCannotPlay)
{
    const std::function<void(audio::SdlSound&)> scripts[] = {
        [](audio::SdlSound& sound) { sound.playDefault(); },
        [&](audio::SdlSound& sound) { sound.playEffect(file("broken.wav")); },
    };
    for (const auto& script : scripts) {
        const Heard h = play([&](audio::SdlSound& sound) {
            script(sound);
            pause(600);
        });
        EXPECT_GT(h.peak, 5000);
        EXPECT_NEAR(h.spanMs, 300, 40);
    }
}

// A MIDI file plays through FluidSynth and the General MIDI sound font.
TEST_F(DiskSound, PlayedMidiProducesSamples)
{
    const Heard h = play([&](audio::SdlSound& sound) {
        sound.playMusic(file("tune.mid"));
        pause(1500);
    });
    EXPECT_GT(h.peak, 500);
    EXPECT_GT(h.spanMs, 300);
}

// An idle game must not keep a device mixing silence: it closes after the
// silence and opens again for the next effect, which is heard whole.
TEST_F(DiskSound, DeviceClosesAfterTheSilenceAndReopensForTheNextEffect)
{
    const Heard h = play([&](audio::SdlSound& sound) {
        EXPECT_FALSE(sound.deviceOpen()) << "before any sound";
        sound.playEffect(file("short.wav"));
        EXPECT_TRUE(sound.deviceOpen());
        pause(800);
        clock.advance(audio::kCloseAfterSilenceMs - audio::kSilenceCheckMs);
        EXPECT_TRUE(sound.deviceOpen()) << "closed before the silence was long enough";
        clock.advance(2 * audio::kSilenceCheckMs);
        EXPECT_FALSE(sound.deviceOpen());
        sound.playEffect(file("loud.wav"));
        EXPECT_TRUE(sound.deviceOpen());
        pause(500);
    });
    EXPECT_GT(h.peak, 15000) << "the effect after the pause played";
    EXPECT_NEAR(h.spanMs, 150, 30) << "and played whole, alone on the reopened device";
}

// Closing the device also closes the mixer's music: a tune after the pause must
// find FluidSynth again.
TEST_F(DiskSound, ATuneAfterTheSilencePlays)
{
    const Heard h = play([&](audio::SdlSound& sound) {
        sound.beep();
        pause(300);
        clock.advance(audio::kCloseAfterSilenceMs + audio::kSilenceCheckMs);
        ASSERT_FALSE(sound.deviceOpen());
        sound.playMusic(file("tune.mid"));
        pause(1500);
    });
    EXPECT_GT(h.peak, 500);
    EXPECT_GT(h.spanMs, 300);
}

// No sound is cut short: whatever still plays keeps the device open, however long
// the clock runs, and the device closes only after it ended.
TEST_F(DiskSound, WhatStillPlaysKeepsTheDeviceOpen)
{
    struct Case {
        const char* what;
        std::function<void(audio::SdlSound&)> start;
        double spanMs;
    };
    const Case cases[] = {
        {"an effect", [&](audio::SdlSound& sound) { sound.playEffect(file("quiet.wav")); }, 1000},
        {"a tune", [&](audio::SdlSound& sound) { sound.playMusic(file("tune.mid")); }, 0},
    };
    for (const Case& c : cases) {
        const Heard h = play([&](audio::SdlSound& sound) {
            c.start(sound);
            clock.advance(3 * audio::kCloseAfterSilenceMs);
            EXPECT_TRUE(sound.deviceOpen()) << c.what;
            // The end of a tune comes late from FluidSynth: look until it has.
            for (int i = 0; i < 50 && sound.deviceOpen(); ++i) {
                pause(100);
                clock.advance(audio::kCloseAfterSilenceMs + audio::kSilenceCheckMs);
            }
            EXPECT_FALSE(sound.deviceOpen()) << c.what << " never let the device close";
        });
        EXPECT_GT(h.peak, 500) << c.what;
        if (c.spanMs > 0) {
            EXPECT_NEAR(h.spanMs, c.spanMs, 60) << c.what << " was cut short";
        }
    }
}

// Without a device the game runs on silently: every call just returns. A driver
// that is not there is known at once, a device that will not open at the first sound.
TEST(SilentSound, NoDeviceMeansSilenceAndNoFailure)
{
    struct Case {
        const char* what;
        const char* driver;
        bool silentBeforeASound;
    };
    const Case cases[] = {
        {"no such driver", "no-such-driver", true},
        {"a device that cannot open", "disk", false},
    };
    ::setenv("SDL_DISKAUDIOFILE", "/nowhere/played.raw", 1);
    for (const Case& c : cases) {
        ::setenv("SDL_AUDIODRIVER", c.driver, 1);
        tk::VirtualClock clock;
        audio::SdlSound sound(clock);
        EXPECT_EQ(sound.silent(), c.silentBeforeASound) << c.what;
        sound.playEffect("/nowhere/yum.wav");
        sound.playDefault();
        sound.beep();
        sound.playMusic("/nowhere/tune.mid");
        clock.advance(2 * audio::kCloseAfterSilenceMs);
        EXPECT_TRUE(sound.silent()) << c.what;
        EXPECT_FALSE(sound.deviceOpen()) << c.what;
    }
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
}
