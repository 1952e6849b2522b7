// The game's sounds. Effects are synthesised here; the pet's words and the
// dance's calls are spoken by espeak-ng and finished the same way: trimmed,
// scaled to a common peak below full scale and faded at both ends.

#include "assets/generator/sounds.h"

#include "assets/generator/speech.h"
#include "assets/generator/synth.h"

#include <cmath>

namespace gen {
namespace {

constexpr double kPi = 3.141592653589793;
// Every sound peaks here: loud enough, with room before clipping.
constexpr double kPeak = 0.8;

Samples finished(Samples s, double peak = kPeak)
{
    normalise(s, peak);
    fadeEnds(s);
    return s;
}

// The warning: a bright, short electronic beep.
Samples beep()
{
    const double len = 0.16;
    return finished(render(len, [&](double t) {
        const double e = envelope(t, len, 0.004, 0.03);
        return e * (std::sin(2 * kPi * 1320 * t) + 0.3 * std::sin(2 * kPi * 2640 * t));
    }), 0.6);
}

// A snore: a rasping breath in, then a long buzzing breath out.
Samples snore()
{
    Noise noise(7);
    Samples in = render(0.55, [&](double t) { return noise.next() * std::sin(kPi * t / 0.55) * 0.6; });
    lowPass(in, 900);
    Samples out = render(0.75, [&](double t) {
        const double buzz = std::fmod(t * (85 - 20 * t), 1.0) * 2 - 1;  // a sawtooth falling in pitch
        return (buzz * 0.7 + noise.next() * 0.3) * std::sin(kPi * t / 0.75);
    });
    lowPass(out, 600);
    Samples s;
    mix(s, in);
    mix(s, out, 0.55);
    return finished(s);
}

// A plop: a quick falling bubble after a little puff of air.
Samples plop()
{
    Noise noise(11);
    Samples puff = render(0.08, [&](double t) { return noise.next() * envelope(t, 0.08, 0.005, 0.06) * 0.4; });
    lowPass(puff, 1500);
    Samples drop = sweep(0.22, [](double t) { return 520 * std::exp(-t * 12) + 70; },
                         [](double t) { return envelope(t, 0.22, 0.003, 0.12); });
    Samples s;
    mix(s, puff);
    mix(s, drop, 0.06);
    return finished(s);
}

// A footstep or tap: a short knock with a soft thump under it.
Samples step()
{
    Noise noise(3);
    Samples click = render(0.09, [&](double t) { return noise.next() * std::exp(-t * 70); });
    highPass(click, 1200);
    Samples thump = sweep(0.09, [](double t) { return 160 - 500 * t; }, [](double t) { return std::exp(-t * 45); });
    Samples s;
    mix(s, click, 0, 0.8);
    mix(s, thump);
    return finished(s);
}

// The fuse: a crackling hiss.
Samples fuse()
{
    Noise noise(5), pops(9);
    Samples s = render(0.5, [&](double t) {
        const double crackle = pops.next() > 0.985 ? 1.6 : 0.0;
        return (noise.next() * 0.5 + crackle * noise.next()) * envelope(t, 0.5, 0.01, 0.08);
    });
    highPass(s, 2500);
    return finished(s);
}

// A firework's launch: a hiss with a rising whistle.
Samples skish()
{
    Noise noise(13);
    Samples hiss = render(0.4, [&](double t) { return noise.next() * std::exp(-t * 7); });
    highPass(hiss, 3000);
    Samples whistle = sweep(0.35, [](double t) { return 700 + 5200 * t; },
                            [](double t) { return 0.35 * envelope(t, 0.35, 0.02, 0.1); });
    Samples s;
    mix(s, hiss);
    mix(s, whistle, 0.02);
    return finished(s);
}

// Vanishing: a falling shimmer that fades to nothing.
Samples disappear()
{
    Samples s = sweep(0.6, [](double t) { return 1800 * std::exp(-t * 3.5) + 150; },
                      [](double t) { return (0.6 + 0.4 * std::sin(2 * kPi * 18 * t)) * envelope(t, 0.6, 0.01, 0.35); });
    Samples sparkle = sweep(0.6, [](double t) { return 3600 * std::exp(-t * 3.5) + 300; },
                            [](double t) { return 0.25 * envelope(t, 0.6, 0.01, 0.4); });
    mix(s, sparkle);
    return finished(s);
}

Samples pet(const char* words) { return finished(say(words, petVoice())); }
Samples dance(const char* words) { return finished(say(words, danceVoice())); }

}  // namespace

SoundTable soundTable()
{
    return {
        {"beep", beep},
        {"yum", [] { return pet("yum!"); }},
        {"oo", [] { return pet("ooh!"); }},
        {"sleep", snore},
        {"poop", plop},
        {"step", step},
        {"wow", [] { return pet("wow!"); }},
        {"fuse", fuse},
        {"skish", skish},
        {"disap", disappear},
        {"oww", [] { return pet("owww!"); }},
        {"Ow", [] { return dance("ow!"); }},
        {"Ya", [] { return dance("yeah!"); }},
        {"Ready", [] { return dance("y'all ready for this?"); }},
    };
}

}  // namespace gen
