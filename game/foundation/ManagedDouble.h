#pragma once

namespace game {

// Holder of an amount (coins, resources, multipliers) that behaves as the plain double it holds.
struct ManagedDouble {
    double value = 0.0;

    constexpr ManagedDouble() = default;
    constexpr ManagedDouble(double v) : value(v) {}  // NOLINT: implicit by design
    constexpr operator double() const { return value; }
};

}  // namespace game
