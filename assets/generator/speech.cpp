/*
 * Turns words into samples by running espeak-ng and decoding the WAV it writes to standard output.
 * say() runs the steps in order: speak, decode, trim the silence, then resample if the voice asks
 * for it. A failed run or unexpected output throws, so the caller never gets samples from a broken
 * run.
 */
#include "assets/generator/speech.h"

#include "assets/generator/synth.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace gen {
namespace {

constexpr int kSpeechRate = 22050;  // what espeak-ng writes
static_assert(kSpeechRate == kSampleRate, "speech is used at the rate it is made");

QByteArray runSpeech(const std::string& words, const Voice& voice)
{
    QProcess speech;
    speech.start("espeak-ng", {"-v", QString::fromStdString(voice.name), "-p", QString::number(voice.pitch), "-s",
                               QString::number(voice.wordsPerMinute), "--stdout", QString::fromStdString(words)});
    // waitForFinished is also false when the program could not be started, so a missing espeak-ng
    // ends up here too.
    if (!speech.waitForFinished(30000) || speech.exitStatus() != QProcess::NormalExit || speech.exitCode() != 0)
        throw std::runtime_error("espeak-ng could not say \"" + words + "\" (is espeak-ng installed?)");
    return speech.readAllStandardOutput();
}

std::uint32_t u32(const QByteArray& b, qsizetype at)
{
    std::uint32_t v = 0;
    // Little-endian, so the highest byte goes in first: 22 56 00 00 in hex gives 0x5622, 22050.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

// The 16-bit samples of espeak-ng's WAV: the bytes after the "data" tag (its
// streamed header may give no true length, so the rest of the output counts).
Samples samplesOf(const QByteArray& wav)
{
    const qsizetype data = wav.indexOf("data");
    // The size test comes first because u32 reads bytes 24 to 27, the header's sample rate.
    if (wav.size() < 44 || !wav.startsWith("RIFF") || data < 0 || u32(wav, 24) != kSpeechRate)
        throw std::runtime_error("espeak-ng wrote no 22050 Hz WAV");
    Samples s;
    // Skips the four-byte tag and its four-byte length; an odd last byte is dropped.
    for (qsizetype i = data + 8; i + 1 < wav.size(); i += 2) {
        const auto lo = static_cast<std::uint8_t>(wav[i]), hi = static_cast<std::uint8_t>(wav[i + 1]);
        s.push_back(static_cast<std::int16_t>(lo | (hi << 8)) / 32768.0);
    }
    return s;
}

}  // namespace

Voice petVoice() { return {.name = "en-us+f4", .pitch = 95, .wordsPerMinute = 150, .speedUp = 1.35}; }
Voice danceVoice() { return {.name = "en-us+m3", .pitch = 45, .wordsPerMinute = 165, .speedUp = 1.0}; }

Samples say(const std::string& words, const Voice& voice)
{
    Samples s = samplesOf(runSpeech(words, voice));
    trimSilence(s);
    if (voice.speedUp != 1.0) s = speedUp(s, voice.speedUp);
    return s;
}

}  // namespace gen
