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

}  // namespace game
