#pragma once

#include "game/core/SettingsV2.h"

namespace game {

class ResourcesController;

// The checks a save root read from outside passes before the game uses it; each throws
// SaveFormatError naming the location and the value at fault.
class SaveChecks {
public:
    static constexpr int MAX_TIER = 200;  // far past any reachable tier, well inside a double's range
    static constexpr int MAX_PUMP = 10;

    // Values the game cannot hold: each location's index equals its place in the list; coins,
    // resources and gems are finite and not negative; tiers and pumps lie in range; queue codes
    // are a floor type (0 to 7), a bonus floor (-1) or an odd floor (-2); positions and levels are
    // not negative.
    static void Check(const SettingsV2& settings);
    // Every floor of every history names a layout and a palette that the game data holds.
    static void CheckNames(const SettingsV2& settings, const ResourcesController& data);
};

}  // namespace game
