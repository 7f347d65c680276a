#pragma once

#include "game/core/SettingsV2.h"

namespace savetool {

// Raises a saved building to a wanted height by building its floors again: the floors of the
// location's history, in order, follow its newest one until the history holds the height. A tester
// gets a save at floor 650 that the game draws as if played there, without playing 650 floors.
class SaveGrowth {
public:
    // Grows the location at `location` (its place in the save) to `floors` floors. Throws
    // std::runtime_error when that location is missing, holds no floor to repeat or already holds
    // more floors than wanted.
    static void Grow(game::SettingsV2& settings, int location, int floors);
};

}  // namespace savetool
