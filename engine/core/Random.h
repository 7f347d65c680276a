#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Seedable pseudo-random generator (xoshiro128** seeded through splitmix32) with fixed range
// semantics: a seed gives the same sequence on every platform and compiler, because both the
// generator and the reduction to ranges are written out here (no standard distributions).
class Random {
public:
    // Creates a generator seeded with `seed`.
    explicit Random(uint32_t seed = 0);

    // Restarts the sequence from `seed`.
    void Seed(uint32_t seed);

    // Next raw 32-bit output.
    uint32_t NextUInt();

    // Integer in [min, max); returns min when max <= min.
    int Range(int min, int max);

    // Float in [min, max], both ends included.
    float Range(float min, float max);

    // Float in [0, 1], both ends included.
    float Value();

    // Uniform point inside the unit disc.
    glm::vec2 InsideUnitCircle();

    // Uniform point inside the unit ball.
    glm::vec3 InsideUnitSphere();

    // Uniform point on the unit sphere's surface.
    glm::vec3 OnUnitSphere();

    // Maps raw bits to [0, 1] the way Value does: the top 24 bits over 2^24 - 1, so 0 and 1 are reachable.
    static float ToUnitFloat(uint32_t bits);

    // Process-wide generator used by game code on the main thread; reseed it for reproducible runs.
    // Not locked: background jobs that need randomness own an instance of their own.
    static Random& Shared();

private:
    // Uniform float in [0, 1) used by the geometric samplers.
    float ValueExclusive();

    uint32_t state[4];
};

} // namespace engine
