#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdPlacement.h"
#include "game/services/AdPlayer.h"
#include "game/services/AdSdk.h"

namespace engine {
class Preferences;
}

namespace game {

// Rewarded and interstitial videos through the ad-mediation service. The one Ad of the scene
// keeps a video of each kind loaded (reloading after a failure with a doubling delay), shows a
// rewarded video as soon as one is ready, spaces interstitials at least INTERSTITIAL_TIME_GAP
// seconds of game time apart, asks the consent question once where the service says it applies,
// and holds game time and all sound still while a video is on screen. The game reaches it only
// through the static operations, which do nothing while no Ad (or other player) exists.
class Ad : public engine::Component, public AdPlayer, public AdSdkListener {
public:
    static constexpr const char* REWARDED = "rewarded";
    static constexpr const char* INTERSTITIAL = "interstitial";
    static constexpr float INTERSTITIAL_TIME_GAP = 90.0f;
    static constexpr const char* CONSENT_POPUP_PREFS = "consent_popup";

    // Scene settings: the service, the account's key and units, where the consent answer is kept
    // (the device preferences), and how the consent question is shown (the display's operation).
    AdSdk* sdk = nullptr;
    std::string apiKey;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    engine::Preferences* preferences = nullptr;
    std::function<void(std::function<void(bool)>)> showConsentPopup;

    Ad();
    ~Ad() override;

    // Plays a rewarded video at `placement`. `callback` hears whether the reward was earned when
    // the video closes, `error` that it failed to show, `loaded` that a waiting request's video
    // has just loaded. A video that never loads calls nothing.
    static void PlayReward(AdPlacement placement, Shown callback = {}, std::function<void()> error = {},
                           std::function<void()> loaded = {}) {
        if (player) player->RequestReward(placement, std::move(callback), std::move(error), std::move(loaded));
    }
    // Plays a ready interstitial unless one was shown less than the gap ago; never waits.
    static void PlayInterstitial(AdPlacement placement) {
        if (player) player->RequestInterstitial(placement);
    }
    static bool IsRewardedLoaded() { return player && player->HasRewardedVideo(); }
    // Drops a waiting rewarded request: the player left the screen that asked for it.
    static void Cancel() {
        if (player) player->DropPendingRequest();
    }
    // A video is on screen.
    static bool IsPlaying() { return player && player->IsShowing(); }
    // Puts another player behind the static operations (tests of the rules that offer videos);
    // an Ad installs itself when it is made.
    static void SetPlayer(AdPlayer* newPlayer) { player = newPlayer; }

    void Start() override;

    // The player's side, behind the static operations.
    bool HasRewardedVideo() override;
    void RequestReward(AdPlacement placement, Shown callback, std::function<void()> error,
                       std::function<void()> loaded) override;
    void RequestInterstitial(AdPlacement placement) override;
    void DropPendingRequest() override { isPending = false; }
    bool IsShowing() const override { return isStarted; }

    // The service's notifications.
    void OnRewardedLoaded() override;
    void OnRewardedLoadFailed() override;
    void OnRewardedDisplayFailed() override;
    void OnRewardedDisplayed() override;
    void OnRewardedClicked() override;
    void OnRewardReceived() override;
    void OnRewardedHidden() override;
    void OnInterstitialLoaded() override;
    void OnInterstitialLoadFailed() override;
    void OnInterstitialDisplayFailed() override;
    void OnInterstitialHidden() override;
    void OnInterstitialClicked() override;
    void OnInterstitialDisplayed() override;

    int RetryAttemptRewarded() const { return retryAttemptRewarded; }
    int RetryAttemptInterstitial() const { return retryAttemptInterstitial; }

private:
    void Init();
    void InitializeRewardedAds(const AdSdkConfiguration& configuration);
    void AnswerConsent(bool accepted);
    void ShowRewarded();
    void Started();
    void Finished();
    void ReloadLater(bool rewarded, int attempt);

    static inline AdPlayer* player = nullptr;

    int retryAttemptRewarded = 0;
    int retryAttemptInterstitial = 0;
    Shown callback;
    std::function<void()> error;
    std::function<void()> loaded;
    bool isPending = false;
    bool isLastClicked = false;
    bool isRewardReceived = false;
    bool isStarted = false;
    AdPlacement lastPlacement = AdPlacement::OFFLINE_PROGRESS;
    double lastInterstitialTime = 0;
};

} // namespace game
