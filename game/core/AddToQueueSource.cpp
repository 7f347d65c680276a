/*
 * Gives the names under which queue and upgrade sources are reported.
 */
#include "game/core/AddToQueueSource.h"

namespace game {

const char* ToString(AddToQueueSource source) {
    switch (source) {
        case AddToQueueSource::FAST: return "FAST";
        case AddToQueueSource::FAST_UPGRADE: return "FAST_UPGRADE";
        case AddToQueueSource::BUILD_MENU: return "BUILD_MENU";
        case AddToQueueSource::HOLD_MANAGER: return "HOLD_MANAGER";
    }
    // Reached by values outside the enum; with no default case, compilers can warn about an
    // unhandled member.
    return "UNKNOWN";
}

const char* ToString(UpgradeSource source) {
    return source == UpgradeSource::FAST ? "FAST" : "UPGRADES_MENU";
}

}  // namespace game
