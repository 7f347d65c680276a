#pragma once

namespace game {

// Where a floor was queued: a fast-build button, an unlock through an upgrade click, a build-menu
// row, or the hold manager's own tap. Analytics reports it by member name.
enum class AddToQueueSource { FAST = 0, FAST_UPGRADE = 1, BUILD_MENU = 2, HOLD_MANAGER = 3 };

// Where an upgrade was made: the fast-upgrade button or the upgrade menu.
enum class UpgradeSource { FAST = 0, UPGRADES_MENU = 1 };

const char* ToString(AddToQueueSource source);
const char* ToString(UpgradeSource source);

}  // namespace game
