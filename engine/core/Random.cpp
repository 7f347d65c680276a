/*
 * Produces repeatable random numbers from four words of state. Seed fills them from one number,
 * NextUInt advances them, and the other draws are all computed from NextUInt results. The sequence
 * therefore depends on the order and kind of calls: adding a draw anywhere shifts all the later
 * ones.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {

// Advances x by a fixed step and scrambles it. Each scrambling step can be undone, so different x
// give different results.
uint32_t SplitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

// k must be 1 to 31, since a shift by 32 is undefined.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

constexpr float TWO_PI = 6.28318530717958647692f;

} // namespace

Random::Random(uint32_t seed) { Seed(seed); }

void Random::Seed(uint32_t seed) {
    // splitmix32 never yields four zero words in a row, so the xoshiro state is never all zero.
    uint32_t x = seed;
    for (uint32_t& word : state) word = SplitMix32(x);
}

uint32_t Random::NextUInt() {
    const uint32_t result = RotateLeft(state[1] * 5u, 7) * 9u;
    // Saved now because state[1] changes before t is used.
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: unbiased, and the same on every platform.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // The high half of the product is the result, below span. With span 6, a draw of 0xC0000000
    // gives 4.5 * 2^32, hence 4.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, 4 for a span of 6. It is below span, so the costly division is
        // skipped when low is already large enough.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float Random::ToUnitFloat(uint32_t bits) {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::Value() { return ToUnitFloat(NextUInt()); }

float Random::Range(float min, float max) {
    const float t = Value();
    if (t >= 1.0f) return max; // keeps max exact despite rounding in the sum below
    return min + (max - min) * t;
}

float Random::ValueExclusive() { return static_cast<float>(NextUInt() >> 8) / 16777216.0f; }

glm::vec2 Random::InsideUnitCircle() {
    // Excludes the full turn, which would repeat angle 0.
    const float angle = ValueExclusive() * TWO_PI;
    // Area grows with the square of the radius, so a value of 0.25 must give 0.5.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform z spreads points evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = ValueExclusive() * TWO_PI;
    const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

glm::vec3 Random::InsideUnitSphere() {
    const glm::vec3 direction = OnUnitSphere();
    // Volume grows with the cube: 0.125 gives radius 0.5.
    const float radius = std::cbrt(Value());
    return direction * radius;
}

Random& Random::Shared() {
    // The fixed seed makes runs that never reseed repeat the same sequence.
    static Random shared(0);
    return shared;
}

} // namespace engine
