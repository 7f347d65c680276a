#pragma once

#include "game/core/LocationFlow.h"

namespace game {

class LevelsController;

// The Moon's flow: the cratered ground falls away into a glowing planet at 300 floors, Mars comes
// into view at 600 with an asteroid belt, and the belt goes at 1000 with the milestone bar. Each
// change is made once per flow.
class Moon : public LocationFlow {
public:
    static constexpr int GLOW_FLOOR = 300;
    static constexpr int NEXT_PLANET_FLOOR = 600;
    static constexpr int MARS_FLOOR = 1000;
    static constexpr int MUSIC = 3;

    explicit Moon(const LevelsController& controller) : controller(controller) {}

    void Init() override;
    void AddBlock(int) override {}
    void FloorFinished(int levelsCount) override;
    void FloorGoesDown(int) override {}
    void FloorGoesUp(int) override {}

    const LevelsController& controller;
    bool glow = false;
    bool nextPlanet = false;
    bool marsReached = false;
};

}  // namespace game
