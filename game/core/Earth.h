#pragma once

#include "engine/core/Tween.h"
#include "game/core/LocationFlow.h"

namespace game {

class LevelsController;

// The Earth's flow: the fog closes in over floors 290 to 299 and opens again up to 310, the building
// rises through the clouds at 300 (the planet and its clouds below, other music), the Moon comes
// into view at 600, and at 1000 the milestone bar goes and the way to the Moon is offered on the map
// for MoonPrice coins. Each change is made once per flow; the scroll view can take the cloud and fog
// changes back. The flow lives from one location load to the next and lets go of its coin listener
// and fog tween when it goes.
class Earth : public LocationFlow {
public:
    static constexpr int CLOUDS_FLOOR = 300;
    static constexpr int FAR_FOG_FLOOR = 311;
    static constexpr int NEXT_PLANET_FLOOR = 600;
    static constexpr int MOON_FLOOR = 1000;

    explicit Earth(LevelsController& controller) : controller(controller) {}
    ~Earth() override;

    void Init() override;
    void AddBlock(int levelsCount) override;
    void FloorFinished(int levelsCount) override;
    void FloorGoesDown(int levelsCount) override;
    void FloorGoesUp(int levelsCount) override;

    LevelsController& controller;
    bool nextPlanet = false;
    bool clouds = false;
    bool farFog = false;
    bool moonReached = false;
    engine::Tween downTween;  // the scroll view's fog change while it runs
    float lastFogStart = 0;
    float lastFogEnd = 0;

private:
    // The fog of floors 290 to 310, following the current floor's landed blocks.
    void CalculateFogValue(int levelsCount);
    // The same for the scroll view, by whole floors.
    void CalculateFogValueDown(int levelsCount);
    // The Moon's button on the map: its price until it is bought, then "play".
    void MoonReached();
    void ShowMoonPrice(double points);
    void ShowUnlockedMoon();
    void StopListening();

    int coinsListener_ = -1;
};

}  // namespace game
