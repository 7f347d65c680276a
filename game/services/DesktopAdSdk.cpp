#include "game/services/DesktopAdSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/AdVideo.h"

namespace game {

void DesktopAdSdk::Initialize(const std::string& /*apiKey*/,
                              std::function<void(const AdSdkConfiguration&)> initialized) {
    if (verboseLogging) engine::Log::Info("ads: starting the desktop ad service");
    After(START_SECONDS, [this, initialized = std::move(initialized)] {
        if (initialized) initialized(AdSdkConfiguration{consentApplies});
    });
}

void DesktopAdSdk::LoadRewarded(const std::string& /*unitId*/) { Load(rewardedUnit, true); }
void DesktopAdSdk::LoadInterstitial(const std::string& /*unitId*/) { Load(interstitialUnit, false); }
bool DesktopAdSdk::IsRewardedReady(const std::string& /*unitId*/) { return rewardedUnit.ready; }
bool DesktopAdSdk::IsInterstitialReady(const std::string& /*unitId*/) { return interstitialUnit.ready; }
void DesktopAdSdk::ShowRewarded(const std::string& /*unitId*/) { Show(rewardedUnit, true); }
void DesktopAdSdk::ShowInterstitial(const std::string& /*unitId*/) { Show(interstitialUnit, false); }

// A unit holds one video: a load while one is ready or on its way changes nothing.
void DesktopAdSdk::Load(Unit& unit, bool rewarded) {
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    After(LOAD_SECONDS, [this, &unit, rewarded] {
        unit.loading = false;
        const bool failed = failedLoads > 0;
        if (failed) --failedLoads;
        else unit.ready = true;
        if (verboseLogging) engine::Log::Info("ads: {} video {}", rewarded ? "rewarded" : "interstitial", failed ? "failed to load" : "loaded");
        if (!listener) return;
        if (rewarded) failed ? listener->OnRewardedLoadFailed() : listener->OnRewardedLoaded();
        else failed ? listener->OnInterstitialLoadFailed() : listener->OnInterstitialLoaded();
    });
}

// A video is used up by showing it; one that is not ready, or a second while one plays, fails to
// show at once, as the service may report inside the show request.
void DesktopAdSdk::Show(Unit& unit, bool rewarded) {
    if (!unit.ready || !video || video->IsPlaying()) {
        if (!listener) return;
        rewarded ? listener->OnRewardedDisplayFailed() : listener->OnInterstitialDisplayFailed();
        return;
    }
    unit.ready = false;
    AdVideo::Events events;
    events.displayed = [this, rewarded] {
        if (listener) rewarded ? listener->OnRewardedDisplayed() : listener->OnInterstitialDisplayed();
    };
    events.clicked = [this, rewarded] {
        if (listener) rewarded ? listener->OnRewardedClicked() : listener->OnInterstitialClicked();
    };
    if (rewarded) {
        events.watched = [this] {
            if (listener) listener->OnRewardReceived();
        };
    }
    events.closed = [this, rewarded] {
        if (listener) rewarded ? listener->OnRewardedHidden() : listener->OnInterstitialHidden();
    };
    video->Play(rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS, rewarded, std::move(events));
}

void DesktopAdSdk::After(float seconds, std::function<void()> done) { timers.push_back({seconds, std::move(done)}); }

// Timers that fall due run in the order they were set; one may set another.
void DesktopAdSdk::Update() {
    const float step = engine::Time::UnscaledDeltaTime();
    std::vector<std::function<void()>> due;
    for (auto it = timers.begin(); it != timers.end();) {
        it->left -= step;
        if (it->left > 0) {
            ++it;
            continue;
        }
        due.push_back(std::move(it->done));
        it = timers.erase(it);
    }
    for (auto& done : due) done();
}

}  // namespace game
