#pragma once

namespace game {

// Holder of a count (gems, floor counts, tiers, pumps) that behaves as the plain int it holds.
// Sums wrap as 32-bit arithmetic does.
struct ManagedInt {
    int value = 0;

    constexpr ManagedInt() = default;
    constexpr ManagedInt(int v) : value(v) {}  // NOLINT: implicit by design
    constexpr operator int() const { return value; }

    friend constexpr int operator+(ManagedInt a, int b) {
        return static_cast<int>(static_cast<unsigned>(a.value) + static_cast<unsigned>(b));
    }
    friend constexpr int operator-(ManagedInt a, int b) {
        return static_cast<int>(static_cast<unsigned>(a.value) - static_cast<unsigned>(b));
    }
};

}  // namespace game
