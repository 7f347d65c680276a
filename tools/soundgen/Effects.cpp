/*
 * Builds a named sound effect from code alone. MakeEffect strips the clip name down to a recipe
 * name, seeds the dice from the full clip name, and sends the work to Material for block landings
 * or Event for the rest. Recipes create a Signal and mix layers into it through the helpers above
 * them, with times in seconds. The dice are shared by reference through a recipe, so adding or
 * reordering a draw changes what is drawn after it. Levels inside a recipe only matter relative to
 * each other, because MakeEffect scales the finished sound.
 */
#include "tools/soundgen/Effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tools {

namespace {

using namespace synth;

// 32-bit FNV-1a: XOR a byte, then multiply, with the product wrapping modulo 2^32. Reading the
// characters as unsigned char keeps bytes above 127 from being sign-extended, so the seed is the
// same whether or not char is signed.
uint32_t SeedOf(const std::string& name) {
    uint32_t h = 2166136261U;
    for (unsigned char c : name) h = (h ^ c) * 16777619U;
    return h;
}

// A struck body: a falling low thump plus a filtered noise burst. Shared by all block landings.
Signal Impact(Dice& dice, double thumpHz, double thumpHalfLife, double noiseCentre, double noiseHalfLife,
              double q, double noiseLevel) {
    Signal s(0.5);
    // One draw between 0.92 and 1.08 shifts thump and noise together, so variants sound like the
    // same body at slightly different sizes.
    const double pitch = 1.0 + dice.Signed() * 0.08;
    Signal burst(0.5);
    AddNoise(burst, dice, 0, 0.5, [&](double t) { return Pluck(t, 0.002, noiseHalfLife); });
    BandPass(burst, [&](double) { return noiseCentre * pitch; }, q);
    // The thump's frequency changes over time, so its phase is summed sample by sample.
    // Multiplying the current frequency by t would bend the pitch wrongly. The lambda holds it by
    // reference and relies on Add calling it in time order.
    double phase = 0;
    s.Add(0, 0.5, [&](double t) {
        // The pitch starts at 1.6 times its resting value and the excess halves every 20 ms: 150
        // Hz begins at 240 Hz and is at 195 Hz after 20 ms.
        phase += thumpHz * pitch * (1.0 + 0.6 * Decay(t, 0.02)) / SAMPLE_RATE;
        return float(Sine(phase) * Pluck(t, 0.003, thumpHalfLife));
    });
    // The noise is scaled after its band-pass, so noiseLevel sets the loudness of what the filter
    // lets through. Both signals are 0.5 s long, which keeps burst[i] in range.
    for (std::size_t i = 0; i < s.Size(); ++i) s[i] += float(burst[i] * noiseLevel);
    return s;
}

// Ringing partials (glass, metal, crystal, coins): ratios of a base frequency with their decays.
void Ring(Signal& s, double start, double base, const std::vector<std::pair<double, double>>& partials, double level) {
    // Each partial by its pair: clang 14 cannot capture structured bindings in a lambda yet.
    for (const std::pair<double, double>& partial : partials) {
        const double ratio = partial.first, halfLife = partial.second;
        // Each partial runs to the end of the signal and fades by its own half-life. The level
        // applies per partial, so a longer list also gets louder.
        s.Add(start, s.Seconds() - start,
              [=](double t) { return float(Sine(base * ratio * t) * Pluck(t, 0.001, halfLife) * level); });
    }
}

// A plucked, slightly bright tone for interface sounds and fanfares.
void Tone(Signal& s, double start, double midi, double length, double level, double brightness = 0.3) {
    const double f = Note(midi);
    // The tone rings 0.3 s past its nominal length, and the gate closes it over the last 10 ms.
    // Whatever passes the end of the signal is dropped: in "add_to_queue" the second tone runs
    // from 0.08 to 0.58 s in a 0.4 s sound.
    s.Add(start, length + 0.3, [=](double t) {
        const double env = Pluck(t, 0.005, length * 0.45) * Gate(t, length + 0.3, 0.01);
        return float((Sine(f * t) + brightness * Triangle(2.0 * f * t) + 0.15 * Sine(3.0 * f * t)) * env * level);
    });
}

// A brassy chord or note: saw waves through a low-pass that opens with the attack.
void Brass(Signal& s, double start, const std::vector<double>& notes, double length, double level) {
    // The voice gets its own layer so that the low-pass below does not also filter what is already
    // in the signal.
    Signal voice = s.Blank();
    for (double midi : notes) {
        const double f = Note(midi);
        voice.Add(start, length, [=](double t) {
            // The second saw is 0.3% sharp and beats slowly against the first, about 1.3 times a
            // second at 440 Hz.
            return float((Saw(f * t) + 0.5 * Saw(f * 1.003 * t)) * Gate(t, length, 0.03) * level);
        });
    }
    // Filter callbacks get time from the start of the signal, not of the note, hence t - start.
    // The cutoff jumps to 3400 Hz at the attack and falls towards 900 Hz, reaching 2150 Hz after
    // 0.15 s.
    LowPass(voice, [=](double t) { return t < start ? 800.0 : 900.0 + 2500.0 * Decay(t - start, 0.15); });
    for (std::size_t i = 0; i < s.Size(); ++i) s[i] += voice[i];
}

// Filtered noise whose centre glides from one frequency to another.
void Whoosh(Signal& s, Dice& dice, double start, double length, double from, double to, double level) {
    Signal air = s.Blank();
    AddNoise(air, dice, start, length, [=](double t) { return std::sin(PI * t / length) * level; });
    // Unlike the noise envelope above, which counts from `start`, this callback counts from the
    // beginning of the signal. The clamp holds the centre at `from` before the glide and at `to`
    // after it.
    BandPass(air, [=](double t) { return from + (to - from) * std::clamp((t - start) / length, 0.0, 1.0); }, 2.0);
    for (std::size_t i = 0; i < s.Size(); ++i) s[i] += air[i];
}

// A creaking hinge: a rough saw whose pitch wanders.
void Creak(Signal& s, double start, double length, double from, double to, double level) {
    double phase = 0;
    Signal c = s.Blank();
    c.Add(start, length, [&](double t) {
        // On top of the glide, the pitch swings 15 Hz either way seven times a second.
        const double f = from + (to - from) * t / length + 15.0 * Sine(7.0 * t);
        phase += f / SAMPLE_RATE;
        // The square runs at a quarter of the saw's rate, flipping the sign after every two saw
        // cycles. The pattern therefore repeats every four cycles, which adds a rough tone two
        // octaves below.
        return float(Saw(phase) * Square(phase * 0.25) * Gate(t, length, 0.03) * level);
    });
    BandPass(c, [](double) { return 900.0; }, 3.0);
    for (std::size_t i = 0; i < s.Size(); ++i) s[i] += c[i];
}

// Nine materials are a plain Impact and return at once. The other four share a short, bright knock
// and add ringing partials on top. Names handled here must also stand in MATERIALS, or MakeEffect
// looks for them among the events.
Signal Material(const std::string& name, Dice& dice) {
    if (name == "wood") return Impact(dice, 150, 0.04, 700, 0.03, 3.0, 1.2);
    if (name == "stone") return Impact(dice, 90, 0.05, 1200, 0.04, 1.2, 1.4);
    if (name == "brick") return Impact(dice, 110, 0.05, 900, 0.035, 1.5, 1.3);
    if (name == "plaster") return Impact(dice, 120, 0.04, 1500, 0.025, 1.2, 1.0);
    if (name == "fabric") return Impact(dice, 80, 0.03, 400, 0.03, 0.8, 0.8);
    if (name == "grass") return Impact(dice, 90, 0.03, 3000, 0.03, 0.9, 1.4);
    if (name == "sand") return Impact(dice, 70, 0.03, 4500, 0.05, 0.7, 1.5);
    if (name == "moon") return Impact(dice, 55, 0.12, 600, 0.06, 1.0, 0.9);
    if (name == "cake") return Impact(dice, 200, 0.05, 350, 0.05, 2.0, 1.0);
    Signal s = Impact(dice, 120, 0.02, 2500, 0.01, 2.0, 0.8);
    // A second draw, separate from the pitch inside Impact, so knock and ring vary independently.
    // Glass, for instance, rings between 1974 and 2226 Hz.
    const double base = 1.0 + dice.Signed() * 0.06;
    if (name == "glass") Ring(s, 0, 2100 * base, {{1.0, 0.08}, {1.51, 0.06}, {2.43, 0.04}, {3.7, 0.03}}, 0.5);
    else if (name == "metal") Ring(s, 0, 520 * base, {{1.0, 0.15}, {2.76, 0.1}, {5.4, 0.06}, {8.9, 0.04}}, 0.5);
    else if (name == "crystal") Ring(s, 0, 1760 * base, {{1.0, 0.2}, {2.0, 0.12}, {3.01, 0.08}}, 0.5);
    else if (name == "tiles") Ring(s, 0, 1500 * base, {{1.0, 0.03}, {2.2, 0.02}}, 0.6);
    else throw std::runtime_error("no material sound \"" + name + "\"");
    return s;
}

// One recipe per event sound; recipes shared by several names tell them apart by `name`.
using EventRecipe = Signal (*)(const std::string& name, Dice& dice);

// The recipes are stored as plain function pointers, so these lambdas cannot capture anything:
// what varies must come in through `name` or `dice`. Event takes the first entry that lists the
// name.
const std::vector<std::pair<std::vector<std::string>, EventRecipe>> EVENTS = {
    {{"add_to_queue"}, [](const std::string&, Dice&) {
        Signal s(0.4);
        Tone(s, 0, 76, 0.12, 0.5), Tone(s, 0.08, 83, 0.2, 0.5);
        return s;
    }},
    {{"floor_built"}, [](const std::string&, Dice&) {
        Signal s(1.6);
        const double notes[] = {60, 64, 67, 72};
        // The notes start 0.12 s apart but last 0.14 s, so each overlaps the next slightly before
        // the full chord enters at 0.5 s.
        for (int i = 0; i < 4; ++i) Brass(s, i * 0.12, {notes[i]}, 0.14, 0.25);
        Brass(s, 0.5, {60, 64, 67, 72}, 0.9, 0.16);
        Ring(s, 0.5, 2093, {{1.0, 0.25}, {1.5, 0.2}}, 0.15);
        return s;
    }},
    {{"open_menu", "close_menu"}, [](const std::string& name, Dice& dice) {
        Signal s(0.3);
        const bool open = name == "open_menu";
        // Closing is the mirror of opening: the sweep falls instead of rising, and the tone comes
        // first and lower instead of last and higher.
        Whoosh(s, dice, 0, 0.22, open ? 500 : 2200, open ? 2200 : 500, 1.0);
        Tone(s, open ? 0.15 : 0.0, open ? 84 : 77, 0.06, 0.3);
        return s;
    }},
    {{"upgrade", "evolve"}, [](const std::string& name, Dice&) {
        const bool evolve = name == "evolve";
        Signal s(evolve ? 1.4 : 0.9);
        const double steps[] = {0, 4, 7, 12, 16, 19};
        // "upgrade" climbs one major chord to the octave (72, 76, 79, 84). "evolve" goes on to 88
        // and 91 and then gets a brass chord.
        for (int i = 0; i < (evolve ? 6 : 4); ++i) Tone(s, i * 0.07, 72 + steps[i], 0.25, 0.35, 0.6);
        if (evolve) Brass(s, 0.45, {60, 67, 72, 76}, 0.8, 0.14);
        return s;
    }},
    {{"big_unlock"}, [](const std::string&, Dice& dice) {
        Signal s(1.6);
        Brass(s, 0, {53, 60, 65, 69}, 0.5, 0.12);
        Brass(s, 0.5, {55, 62, 67, 71, 74}, 1.0, 0.12);
        for (int i = 0; i < 8; ++i) Ring(s, 0.5 + i * 0.06, 1500 + dice.Next() * 1500, {{1.0, 0.08}}, 0.2);
        return s;
    }},
    // The refusal on a locked button and under every toast: a soft, falling double "bonk", as loud
    // as the other interface sounds, since a player may hear it many times a minute.
    {{"inactive_button"}, [](const std::string&, Dice&) {
        Signal s(0.32);
        for (double at : {0.0, 0.13})
            s.Add(at, 0.14, [](double t) {
                // The frequency is the slope of the phase, 240 - 600t, which is why the square
                // term has half that factor. At 0.14 s it gives 156 Hz.
                const double phase = 240.0 * t - 300.0 * t * t;  // 240 Hz falling to about 160 Hz
                return float((Sine(phase) + 0.25 * Triangle(2.0 * phase)) * Pluck(t, 0.004, 0.03) * 0.5);
            });
        LowPass(s, [](double) { return 2000.0; });
        return s;
    }},
    {{"dialog"}, [](const std::string&, Dice& dice) {  // looping chatter of short blips
        Signal s(1.2);
        // Twelve blips 0.1 s apart fill the 1.2 s exactly, so the pause across the loop point is
        // 0.03 s like the others. Change count, spacing and length together.
        for (int i = 0; i < 12; ++i) {
            const double f = 300 + dice.Next() * 250;
            s.Add(i * 0.1, 0.07, [=](double t) { return float(Square(f * t, 0.3) * Gate(t, 0.07, 0.005) * 0.3); }, true);
        }
        LowPass(s, [](double) { return 2500.0; }, true);
        return s;
    }},
    {{"chest_shaking"}, [](const std::string&, Dice& dice) {
        Signal s(0.7);
        for (int i = 0; i < 6; ++i) {
            Signal knock = Impact(dice, 180, 0.02, 900, 0.015, 3.0, 1.0);
            // The knock is read back by sample index: 0.2 s needs 8820 samples and Impact supplies
            // 22050. Random delays of up to 0.03 s make the shaking uneven.
            s.Add(i * 0.1 + dice.Next() * 0.03, 0.2, [&](double t) { return knock[std::size_t(t * SAMPLE_RATE)] * 0.5f; });
        }
        return s;
    }},
    {{"golden_chest_open", "chest_open"}, [](const std::string& name, Dice& dice) {
        const bool golden = name == "golden_chest_open";
        Signal s(golden ? 1.6 : 0.8);
        Creak(s, 0, 0.35, 220, 340, 0.5);
        Tone(s, 0.32, 79, 0.1, 0.4);
        // The plain chest ends with the creak and the latch tone and draws no random numbers, so
        // its numbered variants come out identical.
        if (golden) {
            for (int i = 0; i < 10; ++i) Ring(s, 0.4 + i * 0.08, 1800 + dice.Next() * 2200, {{1.0, 0.1}, {2.0, 0.05}}, 0.2);
            Brass(s, 0.5, {65, 69, 72, 77}, 0.9, 0.12);
        }
        return s;
    }},
    {{"golden_chest_reveal"}, [](const std::string&, Dice& dice) {
        Signal s(1.8);
        // The five notes share a 6 Hz tremolo and together stay below 5 * 1.3 * 0.15 = 0.975.
        for (double midi : {72.0, 76.0, 79.0, 84.0, 88.0})
            s.Add(0, 1.8, [=](double t) { return float(Sine(Note(midi) * t) * (1.0 + 0.3 * Sine(6.0 * t)) * Gate(t, 1.8, 0.3) * 0.15); });
        for (int i = 0; i < 14; ++i) Ring(s, i * 0.1, 2500 + dice.Next() * 2500, {{1.0, 0.06}}, 0.15);
        return s;
    }},
    {{"tv"}, [](const std::string&, Dice& dice) {
        Signal s(0.6);
        AddNoise(s, dice, 0, 0.6, [](double t) { return Gate(t, 0.6, 0.02) * 0.5; });
        s.Add(0, 0.6, [](double t) { return float(Square(60.0 * t) * Gate(t, 0.6, 0.02) * 0.1); });
        return s;
    }},
    {{"empty"}, [](const std::string&, Dice&) {
        Signal s(0.5);
        Tone(s, 0, 67, 0.12, 0.4), Tone(s, 0.13, 62, 0.25, 0.4);
        return s;
    }},
    {{"drone_tap"}, [](const std::string&, Dice&) {
        Signal s(0.5);
        Tone(s, 0, 88, 0.08, 0.4);
        double phase = 0;
        s.Add(0.05, 0.4, [&](double t) {
            // Summed phase again, for a hum rising from 200 Hz to 440 Hz over its 0.4 s.
            phase += (200.0 + 600.0 * t) / SAMPLE_RATE;
            return float(Saw(phase) * Gate(t, 0.4, 0.05) * 0.2);
        });
        return s;
    }},
    {{"photo_shoot"}, [](const std::string&, Dice& dice) {
        Signal s(0.3);
        for (double at : {0.0, 0.09}) AddNoise(s, dice, at, 0.04, [](double t) { return Decay(t, 0.006); });
        // Filtering once after both bursts are in place gives the two clicks the same colour.
        BandPass(s, [](double) { return 3000.0; }, 1.0);
        return s;
    }},
    {{"collect_reward"}, [](const std::string&, Dice&) {
        Signal s(0.9);
        for (int i = 0; i < 6; ++i) Ring(s, i * 0.09, 2400 + i * 120, {{1.0, 0.05}, {1.5, 0.04}}, 0.35);
        return s;
    }},
    {{"coin"}, [](const std::string&, Dice&) {
        Signal s(0.5);
        Ring(s, 0, 2637, {{1.0, 0.06}, {1.5, 0.05}}, 0.4);
        Ring(s, 0.06, 3520, {{1.0, 0.09}, {1.5, 0.06}}, 0.4);
        return s;
    }},
    {{"npc_clicked"}, [](const std::string&, Dice&) {
        Signal s(0.3);
        double phase = 0;
        s.Add(0, 0.2, [&](double t) {
            // A chirp from 400 Hz up to 900 Hz across 0.2 s.
            phase += (400.0 + 500.0 * t / 0.2) / SAMPLE_RATE;
            return float(Sine(phase) * Gate(t, 0.2, 0.01) * 0.6);
        });
        return s;
    }},
    {{"tap_challenge_start"}, [](const std::string&, Dice& dice) {
        Signal s(1.2);
        // The roll swells from 0.3 to 0.74 and its last hit ends at 0.71 s, just before the big
        // hit at 0.75 s.
        for (int i = 0; i < 12; ++i) AddNoise(s, dice, i * 0.06, 0.05, [=](double t) { return Decay(t, 0.015) * (0.3 + i * 0.04); });
        Signal hit = Impact(dice, 70, 0.1, 1200, 0.1, 0.8, 1.5);
        s.Add(0.75, 0.45, [&](double t) { return hit[std::size_t(t * SAMPLE_RATE)]; });
        Brass(s, 0.75, {60, 67}, 0.4, 0.15);
        return s;
    }},
    {{"tap_challenge_win"}, [](const std::string&, Dice&) {
        Signal s(1.8);
        const double tune[] = {67, 67, 67, 72};
        const double at[] = {0, 0.12, 0.24, 0.4};
        // Each note is doubled an octave lower, and the last one is held.
        for (int i = 0; i < 4; ++i) Brass(s, at[i], {tune[i], tune[i] - 12}, i == 3 ? 1.1 : 0.1, 0.16);
        return s;
    }},
    {{"tap_challenge_fail"}, [](const std::string&, Dice&) {
        Signal s(1.6);
        const double tune[] = {65, 64, 63, 62};
        for (int i = 0; i < 4; ++i) {
            // The last note starts at 0.96 s and would run to 1.76 s. Add drops what lies past 1.6
            // s, so FadeEnds, not the gate, ends it.
            const double f = Note(tune[i]), length = i == 3 ? 0.8 : 0.3;
            s.Add(i * 0.32, length, [=](double t) {
                return float(Saw(f * t + (i == 3 ? 0.08 * Sine(5.0 * t) : 0.0)) * Gate(t, length, 0.03) * 0.3);
            });
        }
        LowPass(s, [](double t) { return 700.0 + 500.0 * Sine(2.5 * t); });
        return s;
    }},
    {{"door_open"}, [](const std::string&, Dice&) {
        Signal s(0.6);
        Creak(s, 0, 0.45, 260, 420, 0.5);
        return s;
    }},
    {{"door_close"}, [](const std::string&, Dice& dice) {
        Signal s = Impact(dice, 100, 0.05, 600, 0.04, 2.0, 1.2);
        Signal latch = Impact(dice, 900, 0.005, 4000, 0.006, 3.0, 0.6);
        // The latch falls 4000 samples, about 0.09 s, after the thump. Adding on the left of the
        // comparison avoids an unsigned underflow that a subtraction could cause.
        for (std::size_t i = 0; i + 4000 < s.Size(); ++i) s[i + 4000] += latch[i] * 0.5f;
        return s;
    }},
    {{"drone"}, [](const std::string&, Dice&) {  // loops: every frequency a whole number of cycles in two seconds
        // Over 2 s, 110 Hz makes 220 cycles, 110.5 Hz makes 221 and the 30 Hz flutter 60. A value
        // such as 110.3 Hz would make 220.6 and jump at the loop point.
        Signal s(2.0);
        s.Add(0, 2.0, [](double t) {
            const double flutter = 0.75 + 0.25 * Sine(30.0 * t);
            return float((Saw(110.0 * t) + 0.6 * Saw(110.5 * t) + 0.3 * Sine(220.0 * t)) * flutter * 0.3);
        });
        LowPass(s, [](double) { return 1200.0; }, true);
        return s;
    }},
    {{"whoosh"}, [](const std::string&, Dice& dice) {
        Signal s(0.5);
        Whoosh(s, dice, 0, 0.45, 300, 3000, 1.0);
        return s;
    }},
    {{"click"}, [](const std::string&, Dice& dice) {
        Signal s(0.08);
        AddNoise(s, dice, 0, 0.03, [](double t) { return Decay(t, 0.003); });
        s.Add(0, 0.04, [](double t) { return float(Sine(1800.0 * t) * Decay(t, 0.006) * 0.6); });
        return s;
    }},
    {{"meow", "moo"}, [](const std::string& name, Dice&) {
        const bool cat = name == "meow";
        const double length = cat ? 0.6 : 1.2;
        Signal s(length + 0.1);
        double phase = 0;
        s.Add(0, length, [&](double t) {
            const double x = t / length;
            // The cat starts at 480 Hz, arches to nearly 700 Hz and ends at 360 Hz. The min stops
            // the sine at half a turn, as it would otherwise go negative and pull the pitch down
            // further. The cow just sinks from 120 to 95 Hz.
            const double f = cat ? 480.0 + 260.0 * std::sin(PI * std::min(1.0, x * 1.3)) - 120.0 * x : 120.0 - 25.0 * x;
            phase += f / SAMPLE_RATE;
            return float(Saw(phase) * Gate(t, length, cat ? 0.04 : 0.12) * 0.6);
        });
        // The moving band-pass acts like a mouth opening and closing: for the cat the centre goes
        // from 700 Hz to 1900 Hz and back.
        BandPass(s, [=](double t) {
            const double x = t / length;
            return cat ? 700.0 + 1200.0 * std::sin(PI * std::min(1.0, x * 1.2)) : 350.0 + 300.0 * std::sin(PI * x);
        }, cat ? 4.0 : 2.0);
        return s;
    }},
};

Signal Event(const std::string& name, Dice& dice) {
    for (const auto& [names, recipe] : EVENTS)
        for (const std::string& n : names)
            if (n == name) return recipe(name, dice);
    throw std::runtime_error("no event sound \"" + name + "\"");
}

// Decides whether MakeEffect calls Material or Event. A name added here without a branch in
// Material throws.
const char* const MATERIALS[] = {"wood", "stone", "brick", "plaster", "fabric", "grass", "sand",
                                 "moon", "cake", "glass", "metal", "crystal", "tiles"};

} // namespace

std::string SoundNameOf(const std::string& clip) {
    std::string name;
    for (char c : clip)
        if (!(c >= '0' && c <= '9') && c != '-') name += c;
    return name;
}

Signal MakeEffect(const std::string& clip) {
    const std::string name = SoundNameOf(clip);
    // The seed uses the full clip name, so "wood2" and "wood3" share a recipe but draw different
    // numbers, while each sounds the same on every run.
    Dice dice(SeedOf(clip));
    // Recipe errors know only the stripped name, so they are rethrown with the clip name in front.
    try {
        bool material = false;
        for (const char* m : MATERIALS) material = material || name == m;
        Signal s = material ? Material(name, dice) : Event(name, dice);
        s.Normalise(name == "drone" || name == "dialog" ? 0.6f : 0.85f);
        // The two looping sounds skip the fade, which would leave a dip at every repeat.
        if (name != "drone" && name != "dialog") s.FadeEnds(0.002);
        return s;
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("clip \"" + clip + "\": " + e.what());
    }
}

} // namespace tools
