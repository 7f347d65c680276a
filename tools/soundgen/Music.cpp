/*
 * Composes a looping track from a small table entry. MakeMusic finds the Track by name and walks
 * through the bars, turning scale degrees into MIDI notes with ScaleNote and adding pad, bass,
 * tune and optional bells, then drums over the whole length. The instruments add with wrap, so
 * tails past the end land at the start. One Dice serves the tune first and the drums after it, so
 * the order of the calls is part of the result.
 */
#include "tools/soundgen/Music.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace tools {

namespace {

using namespace synth;

// The settings that set one track apart. bpm and arpeggioSteps are divisors and chords is indexed
// modulo its size, so none of the three may be zero or empty.
struct Track {
    const char* name;
    int root;                 // MIDI note of the key
    bool minor;
    double bpm;
    std::vector<int> chords;  // scale degree of each bar's chord (0 = the key's own chord), repeated
    bool drums;
    int arpeggioSteps;        // notes per beat
    double bells;             // loudness of a bell layer above the tune
};

const Track TRACKS[] = {
    {"earth", 60, false, 96, {0, 4, 5, 3}, true, 2, 0.0},
    {"earth_high", 62, false, 104, {0, 5, 3, 4}, true, 2, 0.1},
    {"earth_top", 64, false, 112, {5, 3, 0, 4}, true, 4, 0.15},
    {"moon", 57, true, 76, {0, 5, 2, 6}, false, 1, 0.25},
    {"rush", 62, true, 150, {0, 6, 5, 6}, true, 4, 0.0},
    {"tap", 65, false, 132, {0, 3, 4, 3}, true, 4, 0.0},
    {"golden", 65, false, 100, {0, 2, 3, 4}, true, 2, 0.35},
};

// A multiple of the four-chord lists in the table, so the loop ends on a complete progression.
constexpr int BARS = 8;

int ScaleNote(const Track& t, int degree) {
    static const int MAJOR[] = {0, 2, 4, 5, 7, 9, 11};
    static const int MINOR[] = {0, 2, 3, 5, 7, 8, 10};
    // Integer division rounds towards zero, so negative degrees are shifted by 6 to round down.
    // With root 60 in major, degree 8 gives octave 1, step 1 and note 74; degree -1 gives octave
    // -1, step 6 and note 59.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int step = degree - octave * 7;
    return t.root + 12 * octave + (t.minor ? MINOR : MAJOR)[step];
}

void Pad(Signal& s, double start, double length, const std::vector<int>& notes, double level) {
    for (int midi : notes) {
        const double f = Note(midi);
        s.Add(start, length, [=](double t) {
            return float((Triangle(f * t) + 0.4 * Sine(f * 1.005 * t)) * Gate(t, length, 0.08) * level);
        }, true);
    }
}

void Pluck_(Signal& s, double start, int midi, double halfLife, double level) {
    const double f = Note(midi);
    // After eight half-lives the note is down to about 1/256, so it can stop without a gate.
    s.Add(start, halfLife * 8, [=](double t) {
        return float((Sine(f * t) + 0.35 * Square(f * t, 0.25) * Decay(t, 0.03)) * Pluck(t, 0.004, halfLife) * level);
    }, true);
}

void Bass(Signal& s, double start, double length, int midi, double level) {
    const double f = Note(midi);
    s.Add(start, length, [=](double t) {
        return float((Triangle(f * t) + 0.3 * Sine(2.0 * f * t)) * Gate(t, length, 0.01) * Decay(t, length) * level);
    }, true);
}

void Drums(Signal& s, Dice& dice, double beat, int beats, double level) {
    for (int b = 0; b < beats; ++b) {
        const double at = b * beat;
        // The kick's phase has an extra 4.5 cycles that run out quickly, so its pitch drops from
        // about 154 Hz to 50 Hz.
        if (b % 2 == 0)
            s.Add(at, 0.25, [=](double t) { return float(Sine(50.0 * t + 90.0 * (1.0 - Decay(t, 0.03)) * 0.05) * Decay(t, 0.06) * level); }, true);
        if (b % 2 == 1) {
            // The noise is drawn before Add and copied into the lambda; the modulo keeps the index
            // inside the buffer.
            std::vector<float> noise(std::size_t(0.2 * SAMPLE_RATE));
            for (float& n : noise) n = float(dice.Signed());
            s.Add(at, 0.2, [=](double t) {
                return float((noise[std::size_t(t * SAMPLE_RATE) % noise.size()] * 0.7 + Sine(190.0 * t) * 0.5) * Decay(t, 0.04) * level * 0.7);
            }, true);
        }
        for (int h = 0; h < 2; ++h) {
            std::vector<float> hat(std::size_t(0.05 * SAMPLE_RATE));
            float last = 0;
            for (float& n : hat) {
                const float white = float(dice.Signed());
                n = white - last;  // first difference: a bright, hissy tick
                last = white;
            }
            s.Add(at + h * beat / 2, 0.05, [=](double t) {
                return float(hat[std::size_t(t * SAMPLE_RATE) % hat.size()] * Decay(t, 0.01) * level * 0.25);
            }, true);
        }
    }
}

} // namespace

Signal MakeMusic(const std::string& name) {
    for (const Track& t : TRACKS) {
        if (name != t.name) continue;
        // In seconds: 96 bpm gives a beat of 0.625, a bar of 2.5 and a loop of 20.
        const double beat = 60.0 / t.bpm, bar = 4 * beat;
        Signal s(BARS * bar);
        Dice dice(uint32_t(t.root * 977 + int(t.bpm)));
        for (int b = 0; b < BARS; ++b) {
            const int degree = t.chords[std::size_t(b) % t.chords.size()];
            // Every second scale degree makes a triad. In "earth", degree 4 gives 67, 71 and 74.
            const std::vector<int> chord = {ScaleNote(t, degree), ScaleNote(t, degree + 2), ScaleNote(t, degree + 4)};
            Pad(s, b * bar, bar, chord, t.drums ? 0.08 : 0.12);
            // The bass sits two octaves below the chord root and jumps up a fifth on the last beat
            // of every second bar.
            for (int q = 0; q < 4; ++q) Bass(s, b * bar + q * beat, beat * 0.9, chord[0] - 24 + (q == 3 && b % 2 ? 7 : 0), 0.3);
            // The tune climbs and falls over the chord tones, with a step out of the chord now and then.
            const int steps = 4 * t.arpeggioSteps;
            for (int i = 0; i < steps; ++i) {
                const int shape[] = {0, 1, 2, 3, 2, 1, 2, 4};
                // The figure moves in thirds, and adding b starts it one step later in each bar so
                // that repeated chords differ.
                int tone = degree + 2 * shape[(i + b) % 8];
                if (dice.Next() < 0.15) tone += 1;
                Pluck_(s, b * bar + i * beat / t.arpeggioSteps, ScaleNote(t, tone) + 12, beat * 0.25, 0.14);
            }
            if (t.bells > 0)
                for (int q = 0; q < 4; q += 2)
                    Pluck_(s, b * bar + q * beat + beat / 2, ScaleNote(t, degree + 4 + (q / 2) * 3) + 24, beat, t.bells * 0.3);
        }
        // Drums come after the tune because both draw from the same dice; drawing them first would
        // change the melody.
        if (t.drums) Drums(s, dice, beat, BARS * 4, 0.5);
        s.Normalise(0.7f);
        return s;
    }
    throw std::runtime_error("no music track \"" + name + "\"");
}

} // namespace tools
