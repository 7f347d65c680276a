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
    // Plays a loaded interstitial video for the placement, unless one played too recently.
    virtual void PlayInterstitial(AdPlacement placement) = 0;
    // Drops a rewarded-video request that is still waiting for its video to load.
    virtual void Cancel() {}
};

// Static access to the videos. Without a player nothing is loaded and nothing plays.
class Ad {
public:
    static void SetService(AdService* service) { service_ = service; }
    static bool IsRewardedLoaded() { return service_ && service_->IsRewardedLoaded(); }
    static void PlayReward(AdPlacement placement, std::function<void(bool watched)> done) {
        if (service_) service_->PlayReward(placement, std::move(done));
    }
    static void PlayInterstitial(AdPlacement placement) {
        if (service_) service_->PlayInterstitial(placement);
    }
    static void Cancel() {
        if (service_) service_->Cancel();
    }

private:
    static inline AdService* service_ = nullptr;
};

}  // namespace game
