#pragma once

namespace game {

// The game controller as the level controller reads it: the tutorial's progress and the player's
// gems, which are kept across locations.
class GameController {
public:
    static constexpr int TUTORIAL_STEPS = 4;

    virtual ~GameController() = default;
    // Every tutorial step is done.
    virtual bool IsAllTutorials() const = 0;

    int Hard() const { return hard; }
    // Adds gems (a negative amount spends them) and shows the balance.
    void AddHard(int gems);

private:
    int hard = 0;
};

}  // namespace game
