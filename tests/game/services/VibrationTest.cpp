/*
 * Checks which haptic pattern a game moment plays, by running one shared table of calls against a
 * fake that records the patterns. Both tests set the program-wide Vibration::enabled flag
 * themselves, since its value outlives a test.
 */
#include <functional>

#include <gtest/gtest.h>

#include "game/services/Vibration.h"
#include "tests/support/FakeHaptics.h"

namespace game {
namespace {

struct Moment {
    const char* name;
    std::function<void()> play;
    Haptic haptic;
};

// Both tests walk this table, so a row added here is checked switched on and switched off.
const Moment MOMENTS[] = {
    {"block while holding", [] { Vibration::Block(true); }, Haptic::LIGHT_IMPACT},
    {"block", [] { Vibration::Block(false); }, Haptic::SELECTION},
    {"build", [] { Vibration::Build(); }, Haptic::MEDIUM_IMPACT},
    {"upgrade", [] { Vibration::Upgrade(); }, Haptic::MEDIUM_IMPACT},
    {"evolve", [] { Vibration::Evolve(); }, Haptic::HEAVY_IMPACT},
    {"floor finished", [] { Vibration::FloorFinished(); }, Haptic::PLAIN_VIBRATION},
    {"queue is empty", [] { Vibration::QueueIsEmpty(); }, Haptic::WARNING},
    {"accept", [] { Vibration::Accept(); }, Haptic::LIGHT_IMPACT},
    {"deny", [] { Vibration::Deny(); }, Haptic::SELECTION},
    {"select floor type", [] { Vibration::SelectFloorType(); }, Haptic::SELECTION},
    {"close", [] { Vibration::Close(); }, Haptic::SELECTION},
};

TEST(Vibration, EachMomentPlaysItsPattern) {
    FakeHaptics haptics;
    // On as a device's settings may leave it; a game played earlier in the program may have read a
    // store with the vibration off.
    Vibration::enabled = true;
    for (const Moment& moment : MOMENTS) {
        // Without this the comparison with a one-element list would fail from the second moment
        // on.
        haptics.played.clear();
        moment.play();
        EXPECT_EQ(haptics.played, std::vector<Haptic>{moment.haptic}) << moment.name;
    }
}

TEST(Vibration, SwitchedOffPlaysNothingNotEvenThePlainVibration) {
    FakeHaptics haptics;
    Vibration::enabled = false;
    for (const Moment& moment : MOMENTS) moment.play();
    // Switched back on for whatever runs later in the program.
    Vibration::enabled = true;
    EXPECT_TRUE(haptics.played.empty());
}

} // namespace
} // namespace game
