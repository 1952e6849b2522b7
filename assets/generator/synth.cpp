/*
 * Makes and shapes sounds as plain vectors of doubles. render() samples a function of time and
 * sweep() builds on it; the filters, mix() and the finishing steps change their samples in place,
 * while speedUp() returns new ones. Nothing clips on the way, so a mix may pass 1 until
 * normalise() scales it.
 */
#include "assets/generator/synth.h"

#include <algorithm>
#include <cmath>

namespace gen {
namespace {
constexpr double kTwoPi = 6.283185307179586;
}

double Noise::next()
{
    // The unsigned state wraps at 32 bits, which the sequence relies on.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to -1 up to just under 1.
    return static_cast<double>(state_ >> 8) / double(1u << 23) - 1.0;
}

Samples render(double seconds, const std::function<double(double)>& value)
{
    const auto n = static_cast<std::size_t>(seconds * kSampleRate);
    Samples s(n);
    for (std::size_t i = 0; i < n; ++i) s[i] = value(double(i) / kSampleRate);
    return s;
}

Samples sweep(double seconds, const std::function<double(double)>& hz, const std::function<double(double)>& amplitude)
{
    double phase = 0;
    return render(seconds, [&](double t) {
        // Adds up phase sample by sample, so it relies on render() calling once per sample in
        // order.
        phase += kTwoPi * hz(t) / kSampleRate;
        return std::sin(phase) * amplitude(t);
    });
}

double envelope(double t, double length, double attack, double release)
{
    // This test also keeps a zero attack or release from dividing by zero below.
    if (t < 0 || t > length) return 0;
    if (t < attack) return t / attack;
    if (t > length - release) return (length - t) / release;
    return 1;
}

void lowPass(Samples& s, double cutoffHz)
{
    const double a = 1 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double y = 0;
    for (double& v : s) v = y += a * (v - y);
}

void highPass(Samples& s, double cutoffHz)
{
    // What the low-pass keeps is subtracted from the original, so it needs an unfiltered copy.
    Samples low = s;
    lowPass(low, cutoffHz);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

void mix(Samples& a, const Samples& b, double at, double gain)
{
    const auto start = static_cast<std::size_t>(at * kSampleRate);
    if (a.size() < start + b.size()) a.resize(start + b.size(), 0.0);
    for (std::size_t i = 0; i < b.size(); ++i) a[start + i] += b[i] * gain;
}

void trimSilence(Samples& s, double threshold)
{
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    if (peak == 0) return;
    const auto loud = [&](double v) { return std::abs(v) >= threshold * peak; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // base() points just past the last loud sample, so first to last is a half-open range.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    const auto margin = static_cast<std::ptrdiff_t>(0.01 * kSampleRate);
    const auto from = std::max(s.begin(), first - std::min(margin, first - s.begin()));
    const auto to = last + std::min(margin, s.end() - last);
    s = Samples(from, to);
}

void normalise(Samples& s, double peak)
{
    double top = 0;
    for (double v : s) top = std::max(top, std::abs(v));
    if (top == 0) return;
    for (double& v : s) v *= peak / top;
}

void fadeEnds(Samples& s, double seconds)
{
    // At most half the samples, so the two ramps never overlap in a short sound.
    const auto n = std::min(s.size() / 2, static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        const double g = double(i) / double(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

Samples speedUp(const Samples& s, double factor)
{
    Samples out;
    // factor must be above 0 or the loop never ends. At 1.35 the second output is 0.65 of s[1]
    // plus 0.35 of s[2]; stopping before the last sample keeps i + 1 in range.
    for (double pos = 0; pos + 1 < double(s.size()); pos += factor) {
        const auto i = static_cast<std::size_t>(pos);
        const double f = pos - double(i);
        out.push_back(s[i] * (1 - f) + s[i + 1] * f);
    }
    return out;
}

}  // namespace gen
