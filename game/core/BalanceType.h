#pragma once

namespace game {

// The price balance of the floor types. OLD: a closed type opens by itself once its resource
// costs are held. OLD_BUY and NEW: a closed type is bought for coins; NEW prices by its own curves.
enum class BalanceType { OLD = 0, OLD_BUY = 1, NEW = 2 };

}  // namespace game
