#pragma once

namespace game {

// The game controller as the level controller reads it: the tutorial's progress.
class GameController {
public:
    static constexpr int TUTORIAL_STEPS = 4;

    virtual ~GameController() = default;
    // Every tutorial step is done.
    virtual bool IsAllTutorials() const = 0;
};

}  // namespace game
