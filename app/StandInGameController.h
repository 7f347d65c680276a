#pragma once

#include "engine/core/Component.h"
#include "game/core/GameController.h"

namespace app {

// The game controller until the tutorial and the locations exist: it keeps the gems and answers
// that every tutorial step is done, since this build has no tutorial to wait for. It registers
// itself as the game's controller while it lives.
class StandInGameController : public engine::Component, public game::GameController {
public:
    StandInGameController();
    ~StandInGameController() override;

    bool IsAllTutorials() const override { return true; }
};

}  // namespace app
