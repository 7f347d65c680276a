#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/AdSdk.h"

namespace game {

class AdVideo;

// The ad-mediation service of a desktop: it has no network of advertisers, so its "videos" are
// the game's own short film (AdVideo) shown full screen. It starts after a moment, loads a video
// of each kind in a couple of seconds (failing the first `failedLoads` loads, so the retries can be
// played), and reports every step to its listener as a real service would, on the main thread.
// Its clocks run in real time: game time stands still while a video plays.
class DesktopAdSdk : public engine::Component, public AdSdk {
public:
    static constexpr float START_SECONDS = 0.5f;
    static constexpr float LOAD_SECONDS = 2.0f;
    static constexpr float REWARDED_SECONDS = 5.0f;
    static constexpr float INTERSTITIAL_SECONDS = 3.0f;

    // Scene settings: the screen the videos play on, whether the consent question applies here,
    // and how many loads fail before they succeed.
    AdVideo* video = nullptr;
    bool consentApplies = true;
    int failedLoads = 0;

    void SetVerboseLogging(bool verbose) override { verboseLogging = verbose; }
    void Initialize(const std::string& apiKey, std::function<void(const AdSdkConfiguration&)> initialized) override;
    void SetListener(AdSdkListener* newListener) override { listener = newListener; }
    void LoadRewarded(const std::string& unitId) override;
    bool IsRewardedReady(const std::string& unitId) override;
    void ShowRewarded(const std::string& unitId) override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string& unitId) override;
    void ShowInterstitial(const std::string& unitId) override;
    void SetHasUserConsent(bool consent) override { hasUserConsent = consent; }

    bool HasUserConsent() const { return hasUserConsent; }

    void Update() override;

private:
    // One ad unit's video: loading, ready, or neither.
    struct Unit {
        bool loading = false;
        bool ready = false;
    };
    struct Timer {
        float left;
        std::function<void()> done;
    };

    void Load(Unit& unit, bool rewarded);
    void Show(Unit& unit, bool rewarded);
    void After(float seconds, std::function<void()> done);

    AdSdkListener* listener = nullptr;
    Unit rewardedUnit;
    Unit interstitialUnit;
    std::vector<Timer> timers;
    bool verboseLogging = false;
    bool hasUserConsent = false;
};

}  // namespace game
