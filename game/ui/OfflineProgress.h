#pragma once

namespace game {

// The offline-earnings offer: what the player chose to claim the earnings of the time away with.
struct OfflineProgress {
    enum class ClickAction { AD = 0, GEMS = 1, NOTHING = 2 };
    static constexpr int adMult = 3;    // after a watched video
    static constexpr int gemsMult = 5;  // for GEMS_PRICE gems
    static constexpr int GEMS_PRICE = 10;
};

}  // namespace game
