#pragma once

namespace game {

// What drives building: AUTO builds by time, TAP only on taps of the tap challenge, SCROLL shows
// older floors and builds nothing.
enum class GameMode { AUTO = 0, TAP = 1, SCROLL = 2 };

}  // namespace game
