#pragma once
// Building blocks for the sound effects: oscillators, a repeatable noise
// source, envelopes, simple filters and the finishing steps (trim, normalise,
// fade). Everything is plain arithmetic on samples, so a sound is the same on
// every build.

#include "assets/generator/sounds.h"

#include <cstdint>
#include <functional>

namespace gen {

// White noise in -1..1 from a fixed seed: the same sequence every time.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next();

private:
    std::uint32_t state_;
};

// seconds of samples, each value(t) with t in seconds.
Samples render(double seconds, const std::function<double(double)>& value);

// A sine whose frequency follows hz(t); phase is carried across changes of pitch.
Samples sweep(double seconds, const std::function<double(double)>& hz, const std::function<double(double)>& amplitude);

// Attack and release ramps, in seconds, around a held level of 1.
double envelope(double t, double length, double attack, double release);

void lowPass(Samples& s, double cutoffHz);
void highPass(Samples& s, double cutoffHz);

// Sums b into a from the sample at `at` seconds on, growing a as needed.
void mix(Samples& a, const Samples& b, double at = 0, double gain = 1);

// Drops the quiet lead-in and tail (below threshold × peak), keeping a margin.
void trimSilence(Samples& s, double threshold = 0.03);
// Scales to the given peak, so no sample reaches full scale.
void normalise(Samples& s, double peak);
// Short ramps at both ends, so no sound starts or stops with a click.
void fadeEnds(Samples& s, double seconds = 0.004);
// Plays the samples faster by factor (higher and shorter), by linear interpolation.
Samples speedUp(const Samples& s, double factor);

}  // namespace gen
