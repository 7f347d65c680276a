#pragma once

namespace game {

// Where a video ad is shown, in the fixed order the ad service and analytics know them by.
enum class AdPlacement {
    OFFLINE_PROGRESS,
    SPEED_X4,
    DRONE,
    BONUS_LEVEL,
    HOLD_MANAGER,
    ODD_FLOOR,
    TAP_CHALLENGE,
    DOUBLE_MONEY,
    EVERYWHERE,
    FREE_GEMS,
    FAST_UPGRADE,
};

// The member name in lower case, as analytics reports it ("speed_x4").
inline const char* PlacementName(AdPlacement placement) {
    static const char* const NAMES[] = {"offline_progress", "speed_x4",      "drone",        "bonus_level",
                                        "hold_manager",     "odd_floor",     "tap_challenge", "double_money",
                                        "everywhere",       "free_gems",     "fast_upgrade"};
    return NAMES[static_cast<int>(placement)];
}

}  // namespace game
