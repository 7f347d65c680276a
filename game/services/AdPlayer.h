#pragma once

#include <functional>

#include "game/services/AdPlacement.h"

namespace game {

// What the game asks of the video ads, behind Ad's static operations: the scene's Ad component,
// or a stand-in in tests of the rules that offer videos.
class AdPlayer {
public:
    using Shown = std::function<void(bool rewarded)>;

    virtual ~AdPlayer() = default;
    virtual bool HasRewardedVideo() = 0;
    virtual void RequestReward(AdPlacement placement, Shown callback, std::function<void()> error,
                               std::function<void()> loaded) = 0;
    virtual void RequestInterstitial(AdPlacement placement) = 0;
    virtual void DropPendingRequest() = 0;
    virtual bool IsShowing() const = 0;
};

} // namespace game
