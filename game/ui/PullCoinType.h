#pragma once

namespace game {

// What a reward flight carries to its counter: coins or gems.
enum class PullCoinType { COIN = 0, HARD = 1 };

}  // namespace game
