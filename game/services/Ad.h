#pragma once

#include <functional>

#include "game/services/AdPlacement.h"

namespace game {

// Rewarded and interstitial videos; the platform services install the real player.
class AdService {
public:
    virtual ~AdService() = default;
    virtual bool IsRewardedLoaded() = 0;
    // Plays a rewarded video; `done` hears whether it was watched to the end.
    virtual void PlayReward(AdPlacement placement, std::function<void(bool watched)> done) = 0;
};

// Static access to the videos. Without a player nothing is loaded and nothing plays.
class Ad {
public:
    static void SetService(AdService* service) { service_ = service; }
    static bool IsRewardedLoaded() { return service_ && service_->IsRewardedLoaded(); }
    static void PlayReward(AdPlacement placement, std::function<void(bool watched)> done) {
        if (service_) service_->PlayReward(placement, std::move(done));
    }

private:
    static inline AdService* service_ = nullptr;
};

}  // namespace game
