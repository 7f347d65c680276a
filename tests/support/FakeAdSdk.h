#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/services/AdSdk.h"

namespace game {

// A scripted ad-mediation service. It records every call; a test starts it (FinishInit), makes
// videos ready or not, and plays the service's side of a video through the listener it was
// given. With `instantRewards` set, a shown rewarded video is watched to its end at once.
class FakeAdSdk : public AdSdk {
public:
    std::vector<std::string> calls;
    std::function<void(const AdSdkConfiguration&)> initialized;
    AdSdkListener* listener = nullptr;
    bool rewardedReady = false;
    bool interstitialReady = false;
    bool consent = false;
    // A show request reports its failure to display before it returns.
    bool failInsideShow = false;
    bool instantRewards = false;

    void SetVerboseLogging(bool verbose) override { calls.push_back(verbose ? "verbose" : "quiet"); }
    void Initialize(const std::string& key, std::function<void(const AdSdkConfiguration&)> done) override {
        calls.push_back("initialize " + key);
        initialized = std::move(done);
    }
    void FinishInit(bool consentApplies = false) {
        AdSdkConfiguration configuration;
        configuration.consentDialogApplies = consentApplies;
        initialized(configuration);
    }
    void SetListener(AdSdkListener* newListener) override { listener = newListener; }
    void LoadRewarded(const std::string& unit) override { calls.push_back("load rewarded " + unit); }
    bool IsRewardedReady(const std::string&) override { return rewardedReady || instantRewards; }
    void ShowRewarded(const std::string& unit) override {
        calls.push_back("show rewarded " + unit);
        rewardedReady = false;
        if (failInsideShow) return listener->OnRewardedDisplayFailed();
        if (!instantRewards) return;
        listener->OnRewardedDisplayed();
        listener->OnRewardReceived();
        listener->OnRewardedHidden();
    }
    void LoadInterstitial(const std::string& unit) override { calls.push_back("load interstitial " + unit); }
    bool IsInterstitialReady(const std::string&) override { return interstitialReady; }
    void ShowInterstitial(const std::string& unit) override {
        calls.push_back("show interstitial " + unit);
        interstitialReady = false;
        if (failInsideShow) listener->OnInterstitialDisplayFailed();
    }
    void SetHasUserConsent(bool given) override {
        consent = given;
        calls.push_back(given ? "consent" : "no consent");
    }

    // The number of calls equal to `call`.
    int Count(const std::string& call) const {
        int count = 0;
        for (const auto& c : calls) count += c == call;
        return count;
    }
};

}  // namespace game
