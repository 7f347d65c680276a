#pragma once

#include <functional>
#include <string>

namespace game {

// What the ad-mediation service reports when it has started.
struct AdSdkConfiguration {
    // The player must be asked for consent before personalised ads.
    bool consentDialogApplies = false;
};

// The ad-mediation service's notifications, one per event of either video kind. The service
// calls them on the main thread.
class AdSdkListener {
public:
    virtual ~AdSdkListener() = default;
    virtual void OnRewardedLoaded() = 0;
    virtual void OnRewardedLoadFailed() = 0;
    virtual void OnRewardedDisplayFailed() = 0;
    virtual void OnRewardedDisplayed() = 0;
    virtual void OnRewardedClicked() = 0;
    virtual void OnRewardReceived() = 0;
    virtual void OnRewardedHidden() = 0;
    virtual void OnInterstitialLoaded() = 0;
    virtual void OnInterstitialLoadFailed() = 0;
    virtual void OnInterstitialDisplayFailed() = 0;
    virtual void OnInterstitialHidden() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialDisplayed() = 0;
};

// The ad-mediation service: it starts with the account's key, loads one video of each kind per ad
// unit and shows it full screen. A show request may report its failure before it returns.
class AdSdk {
public:
    virtual ~AdSdk() = default;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // Starts the service; `initialized` runs once it is ready.
    virtual void Initialize(const std::string& apiKey, std::function<void(const AdSdkConfiguration&)> initialized) = 0;
    // Where the notifications go (not owned; nullptr stops them).
    virtual void SetListener(AdSdkListener* listener) = 0;
    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual bool IsRewardedReady(const std::string& unitId) = 0;
    virtual void ShowRewarded(const std::string& unitId) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
};

} // namespace game
