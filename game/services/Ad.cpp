/*
 * Turns the game's requests for videos into calls on the ad service, and the service's
 * notifications into callbacks, analytics and a frozen or running game. Once the service has
 * started, the listener is set and both kinds are loaded. A rewarded request is shown at once or
 * waits in isPending until OnRewardedLoaded picks it up, while an interstitial that is not ready
 * is skipped. Started precedes each show; the notification that it closed or failed calls Finished
 * and loads the next video.
 */
#include "game/services/Ad.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/services/Analytics.h"

namespace game {

namespace {

void PauseAllSound(bool paused) {
    if (engine::AudioDevice* device = engine::AudioDevice::Current()) device->SetPaused(paused);
}

// The callable is taken by value so that it lives in the coroutine's frame through the wait.
engine::Routine LoadAfter(float seconds, std::function<void()> load) {
    co_await engine::WaitForSeconds(seconds);
    load();
}

} // namespace

Ad::Ad() { player = this; }

Ad::~Ad() {
    // A video cut off by the scene's end must not leave the game frozen.
    Finished();
    if (sdk) sdk->SetListener(nullptr);
    // Another player may have been installed since, and it must stay in place.
    if (player == this) player = nullptr;
}

bool Ad::HasRewardedVideo() { return sdk && sdk->IsRewardedReady(rewardedAdUnitId); }

void Ad::Start() { Init(); }

void Ad::Init() {
    if (!sdk) return;
#ifndef NDEBUG
    sdk->SetVerboseLogging(true);
#endif
    sdk->Initialize(apiKey, [this](const AdSdkConfiguration& configuration) { InitializeRewardedAds(configuration); });
}

void Ad::InitializeRewardedAds(const AdSdkConfiguration& configuration) {
    // Set before the first loads, so that their results find a listener.
    sdk->SetListener(this);
    sdk->LoadRewarded(rewardedAdUnitId);
    sdk->LoadInterstitial(interstitialAdUnitId);
    // The key's presence counts, not its value: a refusal is an answer too. Without preferences
    // nothing is asked, so AnswerConsent can use them unchecked.
    if (!configuration.consentDialogApplies || !preferences || preferences->HasKey(CONSENT_POPUP_PREFS)) return;
    if (showConsentPopup) showConsentPopup([this](bool accepted) { AnswerConsent(accepted); });
}

void Ad::AnswerConsent(bool accepted) {
    sdk->SetHasUserConsent(accepted);
    preferences->SetInt(CONSENT_POPUP_PREFS, 1);
    try {
        preferences->Save();
    } catch (const engine::FileError& failure) {
        engine::Log::Error("consent: the answer is not kept on disk: {}", failure.what());
    }
}

void Ad::RequestReward(AdPlacement placement, Shown shown, std::function<void()> failed,
                       std::function<void()> justLoaded) {
    if (!sdk) return;
    // A newer request takes over from a waiting one, whose callbacks are then never called.
    callback = std::move(shown);
    error = std::move(failed);
    loaded = std::move(justLoaded);
    const bool ready = sdk->IsRewardedReady(rewardedAdUnitId);
    // isPending still speaks of the previous request here, so asking again while one waits is not
    // reported twice.
    if (!isPending) Analytics::SendVideoAdsAvailable(REWARDED, placement, ready);
    lastPlacement = placement;
    if (ready) ShowRewarded();
    else isPending = true;
}

void Ad::ShowRewarded() {
    isLastClicked = false;
    isRewardReceived = false;
    // Started comes first: the service may report a failure to show before ShowRewarded returns,
    // and that failure's Finished must find the game already frozen to thaw it.
    Started();
    sdk->ShowRewarded(rewardedAdUnitId);
}

void Ad::RequestInterstitial(AdPlacement placement) {
    if (!sdk) return;
    const double now = engine::Time::GameTime();
    // The gap starts from 0, so it also holds before the first interstitial: at game time 60 or 90
    // the request is dropped, at 91 it goes on.
    if (now - lastInterstitialTime <= INTERSTITIAL_TIME_GAP) return;
    const bool ready = sdk->IsInterstitialReady(interstitialAdUnitId);
    lastPlacement = placement;
    Analytics::SendVideoAdsAvailable(INTERSTITIAL, placement, ready);
    if (!ready) return;
    // Stamped only once a video is ready, so a request that found none starts no new gap.
    // OnInterstitialHidden stamps again, so the gap then runs from the closing.
    lastInterstitialTime = now;
    isLastClicked = false;
    Started();
    sdk->ShowInterstitial(interstitialAdUnitId);
}

void Ad::Started() {
    isStarted = true;
    engine::Time::SetTimeScale(0.0f);
    engine::Time::SetAdPlaying(true);
    PauseAllSound(true);
    // The waiting request is now served; a later load must not show a second video for it.
    isPending = false;
}

void Ad::Finished() {
    isPending = false;
    // Once per video: a second report of its end (or one for a video never started) changes nothing.
    if (!isStarted) return;
    isStarted = false;
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetAdPlaying(false);
    PauseAllSound(false);
}

void Ad::ReloadLater(bool rewarded, int attempt) {
    // The delay is two to the power of the attempt: 2 seconds for attempt 1, 4 for attempt 2, 32
    // for attempt 5. A successful load sets the count back to 0.
    const auto seconds = static_cast<float>(std::ldexp(1.0, attempt));
    StartRoutine(LoadAfter(seconds, [this, rewarded] {
        if (rewarded) sdk->LoadRewarded(rewardedAdUnitId);
        else sdk->LoadInterstitial(interstitialAdUnitId);
    }));
}

void Ad::OnRewardedLoaded() {
    retryAttemptRewarded = 0;
    if (!isPending) return;
    // Only a request that had to wait hears this; one served at once does not.
    if (loaded) loaded();
    ShowRewarded();
}

void Ad::OnRewardedLoadFailed() { ReloadLater(true, ++retryAttemptRewarded); }

void Ad::OnRewardedDisplayFailed() {
    Analytics::SendVideoAdsStarted(REWARDED, lastPlacement, false);
    sdk->LoadRewarded(rewardedAdUnitId);
    // One outcome per video: the request's callbacks are used up here.
    callback = nullptr;
    if (auto failed = std::exchange(error, nullptr)) failed();
    Finished();
}

void Ad::OnRewardedDisplayed() { Analytics::SendVideoAdsStarted(REWARDED, lastPlacement, true); }

void Ad::OnRewardedClicked() { isLastClicked = true; }

// Only noted here; OnRewardedHidden passes it on when the video closes.
void Ad::OnRewardReceived() { isRewardReceived = true; }

void Ad::OnRewardedHidden() {
    sdk->LoadRewarded(rewardedAdUnitId);
    error = nullptr;
    if (auto shown = std::exchange(callback, nullptr)) shown(isRewardReceived);
    Analytics::SendVideoAdsWatch(REWARDED, lastPlacement, isRewardReceived, isLastClicked);
    Finished();
}

void Ad::OnInterstitialLoaded() { retryAttemptInterstitial = 0; }

void Ad::OnInterstitialLoadFailed() { ReloadLater(false, ++retryAttemptInterstitial); }

void Ad::OnInterstitialDisplayFailed() {
    sdk->LoadInterstitial(interstitialAdUnitId);
    Analytics::SendVideoAdsStarted(INTERSTITIAL, lastPlacement, false);
    Finished();
}

void Ad::OnInterstitialHidden() {
    sdk->LoadInterstitial(interstitialAdUnitId);
    lastInterstitialTime = engine::Time::GameTime();
    // Closing an interstitial counts as finishing it, however much of it was watched.
    Analytics::SendVideoAdsWatch(INTERSTITIAL, lastPlacement, true, isLastClicked);
    Finished();
}

void Ad::OnInterstitialClicked() { isLastClicked = true; }

void Ad::OnInterstitialDisplayed() { Analytics::SendVideoAdsStarted(INTERSTITIAL, lastPlacement, true); }

} // namespace game
