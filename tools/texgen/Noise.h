#pragma once

#include <cstdint>
#include <string>

namespace tools {

// Deterministic noise for the painters: the same seed always gives the same pattern on every
// platform (integer hashing only, no library random numbers).
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}
    // A seed from a name (FNV-1a), so every tile has its own pattern.
    static uint32_t SeedOf(const std::string& name);

    // A value in [0, 1) for a lattice point.
    float Hash(int x, int y, int salt = 0) const;
    // Smooth value noise in [0, 1) that repeats every `period` units in x and y.
    float Value(float x, float y, int period, int salt = 0) const;
    // Several octaves of Value, each twice as fine and half as strong; still repeats every `period`.
    float Fractal(float x, float y, int period, int octaves, int salt = 0) const;
    // A value in [0, 1) drawn in sequence (for placing features).
    float Next();

private:
    uint32_t seed_;
    uint32_t counter_ = 0;
};

} // namespace tools
