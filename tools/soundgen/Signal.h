#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tools {

constexpr int SAMPLE_RATE = 44100;

// A mono sound being synthesised: samples at 44.1 kHz, nominally within -1..1.
class Signal {
public:
    explicit Signal(double seconds) : samples_(std::size_t(seconds * SAMPLE_RATE), 0.0f) {}

    // A silent sound of exactly this one's length, for layers mixed back into it.
    Signal Blank() const {
        Signal blank(0.0);
        blank.samples_.assign(samples_.size(), 0.0f);
        return blank;
    }

    std::size_t Size() const { return samples_.size(); }
    double Seconds() const { return double(samples_.size()) / SAMPLE_RATE; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }

    // Adds f(t) for t from `start` (seconds) over `length` seconds. With `wrap` the part past the end
    // comes back at the start, so loops join without a gap.
    void Add(double start, double length, const std::function<float(double)>& f, bool wrap = false);
    // Scales the whole sound so its loudest sample is `peak`; a silent sound stays silent.
    void Normalise(float peak);
    // Short fades at both ends so the sound starts and stops without a click.
    void FadeEnds(double seconds);
    // 16-bit samples, clipped to the range.
    std::vector<int16_t> Pcm16() const;

private:
    std::vector<float> samples_;
};

// Deterministic random numbers for the recipes (xorshift; the same seed, the same sound).
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed ? seed : 0x9e3779b9U) {}
    // A value in [0, 1).
    double Next();
    // A value in [-1, 1).
    double Signed() { return Next() * 2.0 - 1.0; }

private:
    uint32_t state_;
};

// Building blocks of the recipes. Frequencies in hertz, times in seconds.
namespace synth {
constexpr double PI = 3.14159265358979323846;
double Sine(double phase);      // phase in cycles
double Triangle(double phase);
double Saw(double phase);
double Square(double phase, double duty = 0.5);
// Exponential decay from 1 with the given half-life.
double Decay(double t, double halfLife);
// Attack then exponential decay.
double Pluck(double t, double attack, double halfLife);
// 1 inside [0, length] with linear ramps of `ramp` at both ends.
double Gate(double t, double length, double ramp);
// Frequency of a note: 69 is A4 (440 Hz), one step a semitone.
double Note(double midi);
} // namespace synth

// A one-pole low-pass filter run over a signal in place (cutoff may change per sample). With `loop`
// the filter starts in the state it ends in, so a looping sound has no jump where it joins.
void LowPass(Signal& s, const std::function<double(double)>& cutoff, bool loop = false);
// A band-pass (state-variable filter) centred at `centre` with the given resonance q.
void BandPass(Signal& s, const std::function<double(double)>& centre, double q);
// White noise shaped by an envelope, added from `start`.
void AddNoise(Signal& s, Dice& dice, double start, double length, const std::function<double(double)>& envelope);

} // namespace tools
