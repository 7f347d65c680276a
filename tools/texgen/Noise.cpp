/*
 * Turns a seed, integer coordinates and a salt into repeatable pseudo-random values, and blends
 * them into smooth noise that tiles. Value interpolates Hash between four lattice corners and
 * Fractal sums Value. Next feeds a running counter to Hash, so its results depend on how often it
 * was called before.
 */
#include "tools/texgen/Noise.h"

#include <cmath>

namespace tools {

namespace {

uint32_t Mix32(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The second remainder handles negatives: Wrap(-1, 8) gives (-1 + 8) % 8 = 7. The period must be
// positive.
int Wrap(int v, int period) { return ((v % period) + period) % period; }

} // namespace

uint32_t Noise::SeedOf(const std::string& name) {
    uint32_t h = 2166136261U;
    for (unsigned char c : name) h = (h ^ c) * 16777619U;
    return h;
}

float Noise::Hash(int x, int y, int salt) const {
    const uint32_t h = Mix32(seed_ ^ Mix32(uint32_t(x) * 0x9E3779B1U ^ Mix32(uint32_t(y) * 0x85EBCA77U ^ uint32_t(salt))));
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return float(h >> 8) / float(1 << 24);
}

float Noise::Value(float x, float y, int period, int salt) const {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float tx = Smooth(x - float(x0)), ty = Smooth(y - float(y0));
    const auto at = [&](int i, int j) { return Hash(Wrap(i, period), Wrap(j, period), salt); };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::Fractal(float x, float y, int period, int octaves, int salt) const {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += Value(x, y, period, salt + o * 101) * amplitude;
        weight += amplitude;
        // The period doubles with the coordinates, so each octave still repeats over the same
        // span.
        x *= 2, y *= 2, period *= 2, amplitude *= 0.5f;
    }
    return sum / weight;
}

float Noise::Next() { return Hash(int(counter_++), 0x5eed, 977); }

} // namespace tools
