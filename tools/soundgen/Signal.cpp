/*
 * Sample-level engine behind the recipes. Signal.Add evaluates a function of time into the buffer,
 * the synth functions supply waveforms and envelopes for it, and the filters then rework the
 * buffer in place. Samples may exceed 1 while layers pile up; Normalise brings them back, and
 * Pcm16 clips what is still outside.
 */
#include "tools/soundgen/Signal.h"

#include <algorithm>
#include <cmath>

namespace tools {

// Calls f once per sample written, in rising time from 0 at `start`. Recipes that sum a phase or
// draw dice inside f depend on this order.
void Signal::Add(double start, double length, const std::function<float(double)>& f, bool wrap) {
    const long first = long(std::lround(start * SAMPLE_RATE));
    const long count = long(length * SAMPLE_RATE);
    const long size = long(samples_.size());
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        // The second modulo handles negative positions: with size 100, -3 becomes 97 and 103
        // becomes 3. Wrapping needs a signal that is not empty.
        if (wrap) at = ((at % size) + size) % size;
        else if (at < 0 || at >= size) continue;
        samples_[std::size_t(at)] += f(double(i) / SAMPLE_RATE);
    }
}

void Signal::Normalise(float peak) {
    float loudest = 0;
    for (float v : samples_) loudest = std::max(loudest, std::abs(v));
    if (loudest <= 0) return;
    for (float& v : samples_) v *= peak / loudest;
}

void Signal::FadeEnds(double seconds) {
    // At most half the sound, so the two fades never overlap.
    const std::size_t n = std::min(samples_.size() / 2, std::size_t(seconds * SAMPLE_RATE));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = float(i) / float(n);
        samples_[i] *= g;
        samples_[samples_.size() - 1 - i] *= g;
    }
}

std::vector<int16_t> Signal::Pcm16() const {
    std::vector<int16_t> pcm(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

double Dice::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits divided by 2^24 stay below 1. The state never becomes zero, since the
    // constructor replaces a zero seed.
    return double(state_ >> 8) / double(1 << 24);
}

namespace synth {
double Sine(double phase) { return std::sin(2.0 * PI * phase); }
double Triangle(double phase) {
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}
double Saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }
double Square(double phase, double duty) { return phase - std::floor(phase) < duty ? 1.0 : -1.0; }
double Decay(double t, double halfLife) { return std::exp2(-t / halfLife); }
double Pluck(double t, double attack, double halfLife) {
    return t < attack ? t / attack : Decay(t - attack, halfLife);
}
double Gate(double t, double length, double ramp) {
    if (t < 0 || t > length) return 0;
    // If the length is under two ramps, the peak stays below 1.
    return std::min({1.0, t / ramp, (length - t) / ramp});
}
double Note(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }
} // namespace synth

void LowPass(Signal& s, const std::function<double(double)>& cutoff, bool loop) {
    const auto pass = [&](double y, bool write) {
        for (std::size_t i = 0; i < s.Size(); ++i) {
            const double t = double(i) / SAMPLE_RATE;
            // The coefficient stays between 0 and 1 for any cutoff from zero up, so the output
            // cannot overshoot its input.
            const double a = 1.0 - std::exp(-2.0 * synth::PI * cutoff(t) / SAMPLE_RATE);
            y += a * (double(s[i]) - y);
            if (write) s[i] = float(y);
        }
        return y;
    };
    // A first pass over the loop finds the state the filter settles into at its end.
    pass(loop ? pass(0.0, false) : 0.0, true);
}

void BandPass(Signal& s, const std::function<double(double)>& centre, double q) {
    double low = 0, band = 0;
    for (std::size_t i = 0; i < s.Size(); ++i) {
        const double t = double(i) / SAMPLE_RATE;
        // Capping the centre at 7350 Hz keeps f at 1 or less, because this filter becomes unstable
        // at high settings.
        const double f = 2.0 * std::sin(synth::PI * std::min(centre(t), SAMPLE_RATE / 6.0) / SAMPLE_RATE);
        const double high = double(s[i]) - low - band / q;
        band += f * high;
        low += f * band;
        s[i] = float(band);
    }
}

void AddNoise(Signal& s, Dice& dice, double start, double length, const std::function<double(double)>& envelope) {
    s.Add(start, length, [&](double t) { return float(dice.Signed() * envelope(t)); });
}

} // namespace tools
