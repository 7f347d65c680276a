#pragma once

namespace game {

// The picture of the view button: the eye (enter scroll mode), up (floors above the view, or owed
// to the floors after the top), exit (leave scroll mode).
enum class ScrollIcon { EYE = 0, UP = 1, EXIT = 2 };

}  // namespace game
