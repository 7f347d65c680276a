#pragma once

#include <memory>

namespace game {

class LevelsController;

// How a location's surroundings change as its building grows: the level controller holds one flow
// for the open location and tells it of every landed block, finished floor and scroll-view step.
// A new flow is made at every location load, so the first FloorFinished after a load applies
// every change the restored floor count has passed.
class LocationFlow {
public:
    virtual ~LocationFlow() = default;
    // Sets the location up when it is loaded.
    virtual void Init() = 0;
    // A block landed (and once after a load).
    virtual void AddBlock(int levelsCount) = 0;
    // A floor was finished (and once after a load and after offline progress).
    virtual void FloorFinished(int levelsCount) = 0;
    // The scroll view moved down or up to that floor.
    virtual void FloorGoesDown(int levelsCount) = 0;
    virtual void FloorGoesUp(int levelsCount) = 0;

    // The flow of a location: the Earth's for 0, the Moon's for 1.
    static std::unique_ptr<LocationFlow> ForLocation(int index, LevelsController& controller);
};

}  // namespace game
