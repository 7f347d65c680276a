/*
 * Sums the lengths of the locations' floor histories; no locations give 0.
 */
#include "game/core/SettingsV2.h"

namespace game {

int SettingsV2::TotalFloors() const {
    int total = 0;
    for (const LocationSettings& location : locations) total += static_cast<int>(location.floorsHistory.size());
    return total;
}

}  // namespace game
