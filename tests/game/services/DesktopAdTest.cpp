// The desktop's video ads end to end: the scene's Ad over the desktop ad service, whose videos are
// the game's own short film on a screen of the interface's art, closed by a tap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "game/services/Ad.h"
#include "game/services/AdVideo.h"
#include "game/services/DesktopAdSdk.h"
#include "game/ui/InterfaceSprites.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// Puts the ad screen on the HUD fixture's canvas and lets each test start the service through
// StartAds, so that a test can choose how many loads fail. Time is advanced by Frames and Seconds,
// and taps go through the interface like a player's.
class DesktopAdTest : public HudFixture {
protected:
    FakeAnalytics analytics;
    tests::TempFolder folder{"desktop-ads"};
    // Declared after folder because its path is taken from it; members go in reverse order, so the
    // preferences are destroyed before the folder.
    engine::Preferences preferences{folder / "prefs"};
    AdVideo* video = nullptr;
    DesktopAdSdk* sdk = nullptr;
    Ad* ad = nullptr;
    // Counts how often Ad asked for consent; the popup set in StartAds says yes at once, within
    // the same call.
    int consentAsks = 0;

    DesktopAdTest() {
        // Time is static and a playing video stops it. A test may end with a video still on the
        // screen, as the interstitial test does, so time is reset both before and after.
        engine::Time::Reset();
        InterfaceSprites::Load();
        engine::UiCamera::Create(scene);
        video = AdVideo::Build(scene, *canvasObject);
    }
    ~DesktopAdTest() override {
        engine::Time::Reset();
        InterfaceSprites::Clear();
        engine::SpriteAtlas::ClearRegistry();
    }
    // The scene's Ad on the desktop service, `failedLoads` of whose loads fail first.
    void StartAds(int failedLoads = 0) {
        engine::GameObject* object = scene.CreateObject("Ads");
        // The object stays inactive until both components have their fields, so they come to life
        // with the service, the video, the preferences and the consent popup already in place.
        object->SetActive(false);
        ad = object->AddComponent<Ad>();  // made first, so it goes before the service it lets go of
        sdk = object->AddComponent<DesktopAdSdk>();
        sdk->video = video;
        sdk->failedLoads = failedLoads;
        ad->sdk = sdk;
        ad->preferences = &preferences;
        ad->showConsentPopup = [this](std::function<void(bool)> answer) {
            ++consentAsks;
            answer(true);
        };
        object->SetActive(true);
    }
    void TapClose() {
        // Taps the middle of the button's rectangle on the screen instead of calling its handler,
        // so closing also depends on the button being where a tap can reach it.
        Tap(video->close->GetComponent<engine::RectTransform>()->ScreenRect().Center());
    }
    // "name type placement result" of each ad event the mobile service got.
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> texts;
        for (const auto& event : analytics.mobileEvents) {
            // rfind with position 0 can match only at the start, so this is a prefix test that
            // skips the other mobile events.
            if (event.name.rfind("video_ads", 0) != 0) continue;
            std::string text = event.name;
            // Reads the parameters by position, so each video event must carry at least three, in
            // the order type, placement, result.
            for (size_t i = 0; i < 3; ++i) text += " " + ToText((*event.params)[i].value);
            texts.push_back(text);
        }
        return texts;
    }
};

TEST_F(DesktopAdTest, ARewardedVideoWaitsForItsLoadPlaysInRealTimeAndPaysWhenWatchedToTheEnd) {
    StartAds();
    Frames(2);
    std::vector<bool> results;
    // Asked before any load has ended: the request is reported as not available, yet it is kept,
    // and the film starts by itself once the load is done.
    Ad::PlayReward(AdPlacement::FAST_UPGRADE, [&](bool rewarded) { results.push_back(rewarded); });
    EXPECT_FALSE(video->IsPlaying()) << "nothing is loaded yet";
    // The extra 0.1 s carries the clock past the moment where the start and the load end, so the
    // check does not hang on the exact frame.
    Seconds(DesktopAdSdk::START_SECONDS + DesktopAdSdk::LOAD_SECONDS + 0.1);
    EXPECT_EQ(consentAsks, 1) << "the desktop service says that consent applies";
    EXPECT_TRUE(preferences.HasKey(Ad::CONSENT_POPUP_PREFS));
    ASSERT_TRUE(video->IsPlaying());
    ASSERT_TRUE(video->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Ad::IsPlaying());

    const double frozenAt = engine::Time::GameTime();
    Seconds(2.0);
    EXPECT_EQ(engine::Time::GameTime(), frozenAt) << "game time stands still while the film runs";
    EXPECT_EQ(video->countdown->GetText(), "3");
    // Two seconds of the film have already run, so the rest plus a small margin goes just past its
    // end.
    Seconds(DesktopAdSdk::REWARDED_SECONDS - 2.0 + 0.1);
    EXPECT_TRUE(video->IsPlaying()) << "a watched film waits to be closed";
    // The reward is paid when the film is closed, not when it reaches its end.
    EXPECT_TRUE(results.empty());
    TapClose();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(video->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Ad::IsPlaying());
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"video_ads_available rewarded fast_upgrade not_available",
                                                    "video_ads_started rewarded fast_upgrade start",
                                                    "video_ads_watch rewarded fast_upgrade watched"}));
    Seconds(DesktopAdSdk::LOAD_SECONDS + 0.1);
    EXPECT_TRUE(Ad::IsRewardedLoaded()) << "the next video is loaded after the close";
}

// The result sent with video_ads_watch depends on what the player did: closed before the end gives
// "canceled" and no reward, while a press on the film followed by a full watch gives "clicked" in
// place of "watched" and still pays.
TEST_F(DesktopAdTest, ClosingEarlyPaysNothingAndAPressedFilmWatchedToTheEndCountsAsClicked) {
    StartAds();
    Seconds(DesktopAdSdk::START_SECONDS + DesktopAdSdk::LOAD_SECONDS + 0.1);
    ASSERT_TRUE(Ad::IsRewardedLoaded());
    std::vector<bool> results;
    Ad::PlayReward(AdPlacement::TAP_CHALLENGE, [&](bool rewarded) { results.push_back(rewarded); });
    Seconds(1.0);
    TapClose();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(AdEvents().back(), "video_ads_watch rewarded tap_challenge canceled");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // The close began the next load, so this wait has a second video ready for the drone
    // placement.
    Seconds(DesktopAdSdk::LOAD_SECONDS + 0.1);
    Ad::PlayReward(AdPlacement::DRONE, [&](bool rewarded) { results.push_back(rewarded); });
    Seconds(1.0);
    // Lands on the film, not on the close button: the video goes on and is only marked as pressed.
    Tap({560, 1000});
    Seconds(DesktopAdSdk::REWARDED_SECONDS);
    TapClose();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(AdEvents().back(), "video_ads_watch rewarded drone clicked");
}

TEST_F(DesktopAdTest, InterstitialsKeepTheirGapOfGameTime) {
    StartAds();
    Seconds(DesktopAdSdk::START_SECONDS + DesktopAdSdk::LOAD_SECONDS + 0.1);
    Ad::PlayInterstitial(AdPlacement::TAP_CHALLENGE);
    EXPECT_FALSE(video->IsPlaying()) << "none in the first 90 seconds of game time";
    // The clock already stands a little above zero from the start and the load, so waiting one
    // whole gap takes it past the first 90 seconds.
    Seconds(Ad::INTERSTITIAL_TIME_GAP);
    Ad::PlayInterstitial(AdPlacement::TAP_CHALLENGE);
    ASSERT_TRUE(video->IsPlaying());
    Seconds(DesktopAdSdk::INTERSTITIAL_SECONDS + 0.1);
    TapClose();
    EXPECT_FALSE(video->IsPlaying());
    Seconds(60);
    Ad::PlayInterstitial(AdPlacement::TAP_CHALLENGE);
    EXPECT_FALSE(video->IsPlaying()) << "60 seconds after the last one closed";
    // 60 + 31 = 91 seconds since the last close, just over the gap of 90.
    Seconds(31);
    Ad::PlayInterstitial(AdPlacement::TAP_CHALLENGE);
    EXPECT_TRUE(video->IsPlaying());
}

TEST_F(DesktopAdTest, FailedLoadsAreRetriedAfterADoublingDelayUntilAVideoComes) {
    // The count of failing loads is shared by both kinds of video. Each kind makes one first
    // attempt, so the two failures are spread one to each, and the sum of the retry counters is 2.
    StartAds(2);
    Seconds(DesktopAdSdk::START_SECONDS + DesktopAdSdk::LOAD_SECONDS + 0.1);
    EXPECT_EQ(ad->RetryAttemptRewarded() + ad->RetryAttemptInterstitial(), 2) << "one failure of each kind";
    EXPECT_FALSE(Ad::IsRewardedLoaded());
    // Each kind waits 2 s of game time, then loads for 2 s.
    Seconds(2.0 + DesktopAdSdk::LOAD_SECONDS + 0.1);
    EXPECT_TRUE(Ad::IsRewardedLoaded());
    // A load that succeeds sets the counter back to 0.
    EXPECT_EQ(ad->RetryAttemptRewarded(), 0);
}

}  // namespace
}  // namespace game
