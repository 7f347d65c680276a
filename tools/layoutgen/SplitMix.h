#pragma once

#include <cstdint>

namespace tools {

// Small seeded generator (splitmix64) so a recorded seed rebuilds the same layout everywhere.
class SplitMix {
public:
    explicit SplitMix(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Integer in [min, max); min when max <= min.
    int Range(int min, int max) {
        if (max <= min) return min;
        return min + static_cast<int>(Next() % static_cast<uint64_t>(max - min));
    }

    bool Chance(int percent) { return Range(0, 100) < percent; }

private:
    uint64_t state;
};

} // namespace tools
