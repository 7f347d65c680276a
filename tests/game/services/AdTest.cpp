/*
 * Runs an Ad component against a fake advertising service and checks what the player, the game
 * clock and the analytics get to see. The tests play the service's part: they finish its start,
 * mark videos as ready and call the listener as the real one would, then read the recorded
 * requests, callbacks and events. Requests go through static functions of Ad, which reach the
 * component made in SetUp. Play freezes game time while a video is up, and both the spacing of
 * interstitials and the retry of loads are measured in that same game time, so the tests advance
 * it frame by frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/services/Ad.h"
#include "tests/support/FakeAdSdk.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// Twenty frames make one second of game time. Waits are only as exact as this step, which is why
// the retry test allows two frames of error.
constexpr double FRAME = 0.05;

// An Ad on a scripted service whose start has completed, with recording analytics.
struct AdTest : testing::Test {
    FakeAdSdk sdk;  // outlives the scene, as the service outlives the Ad
    engine::Scene scene;
    engine::Application app{scene};
    FakeAnalytics analytics;
    tests::TempFolder folder{"ads"};
    // Declared after the folder because members are built in order of declaration and this one
    // needs the folder's path.
    engine::Preferences preferences{folder / "prefs"};
    Ad* ad = nullptr;
    int consentAsks = 0;
    std::function<void(bool)> consentAnswer;

    // Game time and time scale are shared by the whole process. They are reset on both sides, so
    // that a frozen clock or a late start time does not pass from one test to another.
    AdTest() { engine::Time::Reset(); }
    ~AdTest() override { engine::Time::Reset(); }

    void SetUp() override {
        ad = scene.CreateObject("Ad")->AddComponent<Ad>();
        // The fields are filled after the component is added but before the first frame, and it is
        // that frame which sends the initialize request with this key. The service's start stays
        // unfinished until a test calls FinishInit.
        ad->sdk = &sdk;
        ad->apiKey = "key";
        ad->rewardedAdUnitId = "r1";
        ad->interstitialAdUnitId = "i1";
        ad->preferences = &preferences;
        // The popup is replaced by a counter and a stored answer, so that a test can decide when,
        // and how, the player replies.
        ad->showConsentPopup = [this](std::function<void(bool)> answer) {
            ++consentAsks;
            consentAnswer = std::move(answer);
        };
        app.RunFrames(1, FRAME);
    }
    // The events of the mobile service with the ad type and result: "video_ads_watch rewarded canceled".
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> texts;
        for (const auto& event : analytics.mobileEvents) {
            // Takes the first three parameters by position: type, placement and result. The
            // connection flag that follows them is left out, since it has its own test with the
            // analytics.
            texts.push_back(event.name + " " + ToText((*event.params)[0].value) + " " +
                            ToText((*event.params)[1].value) + " " + ToText((*event.params)[2].value));
        }
        return texts;
    }
    // Plays game time forward until `seconds` have passed since the run started.
    void RunUntil(double seconds) {
        while (engine::Time::GameTime() < seconds) app.RunFrames(1, FRAME);
    }
};

TEST_F(AdTest, StartsTheServiceAndLoadsBothKindsOnceItIsReady) {
    EXPECT_EQ(sdk.Count("initialize key"), 1);
    // Nothing may be loaded while the service is still starting; the same count is 1 right after
    // FinishInit.
    EXPECT_EQ(sdk.Count("load rewarded r1"), 0);
    sdk.FinishInit();
    EXPECT_EQ(sdk.Count("load rewarded r1"), 1);
    EXPECT_EQ(sdk.Count("load interstitial i1"), 1);
    EXPECT_EQ(consentAsks, 0) << "consent does not apply";
}

TEST_F(AdTest, AReadyRewardedVideoFreezesTheGameUntilItClosesAndReportsTheReward) {
    sdk.FinishInit();
    sdk.rewardedReady = true;
    std::vector<bool> results;
    bool frozenInsideCallback = false;
    // The vector records how often the callback ran as well as its value, so a second call would
    // show. The frozen state has to be sampled inside the callback, because it is over by the time
    // control returns to the test.
    Ad::PlayReward(AdPlacement::SPEED_X4, [&](bool rewarded) {
        results.push_back(rewarded);
        frozenInsideCallback = Ad::IsPlaying() && engine::Time::TimeScale() == 0.0f;
    });
    EXPECT_TRUE(Ad::IsPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    const double before = engine::Time::GameTime();
    // Half a second of frames passes, but with a time scale of zero none of it reaches game time.
    app.RunFrames(10, FRAME);
    EXPECT_EQ(engine::Time::GameTime(), before) << "game time stands still while the video plays";

    sdk.listener->OnRewardedDisplayed();
    sdk.listener->OnRewardReceived();
    sdk.listener->OnRewardedHidden();
    sdk.listener->OnRewardedHidden();  // a second report of the same close changes nothing
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(frozenInsideCallback) << "the callback runs before the game thaws";
    EXPECT_FALSE(Ad::IsPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"video_ads_available rewarded speed_x4 success",
                                                    "video_ads_started rewarded speed_x4 start",
                                                    "video_ads_watch rewarded speed_x4 watched",
                                                    "video_ads_watch rewarded speed_x4 watched"}));
    EXPECT_EQ(sdk.Count("load rewarded r1"), 3) << "the next video loads after each close";
}

TEST_F(AdTest, APendingRequestIsReplacedThenShownWhenItsVideoLoads) {
    sdk.FinishInit();
    std::vector<std::string> heard;
    // No video is ready, so this request waits. The next one takes its place, and the first
    // callback is never heard: not on replacement, nor when the video closes.
    Ad::PlayReward(AdPlacement::DRONE, [&](bool) { heard.push_back("first"); });
    Ad::PlayReward(
        AdPlacement::ODD_FLOOR, [&](bool rewarded) { heard.push_back(rewarded ? "second rewarded" : "second"); },
        nullptr, [&] { heard.push_back("loaded"); });
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"video_ads_available rewarded drone not_available"})
        << "the waiting request reports nothing more";
    EXPECT_FALSE(Ad::IsPlaying());

    // The flag comes before the report because the waiting request is shown from within
    // OnRewardedLoaded, which needs a ready video to show.
    sdk.rewardedReady = true;
    sdk.listener->OnRewardedLoaded();
    EXPECT_EQ(sdk.Count("show rewarded r1"), 1);
    EXPECT_TRUE(Ad::IsPlaying());
    sdk.listener->OnRewardedClicked();
    sdk.listener->OnRewardedHidden();
    // The loaded callback comes first, when the video arrives, and the result callback follows at
    // the close. The plain "second" stands for a result of false, as no reward was received.
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "second"}));
    EXPECT_EQ(AdEvents().back(), "video_ads_watch rewarded odd_floor canceled")
        << "closed before the reward: canceled even though clicked";
}

TEST_F(AdTest, ACancelledRequestLeavesALaterVideoReadyAndUnshown) {
    sdk.FinishInit();
    bool called = false;
    Ad::PlayReward(AdPlacement::OFFLINE_PROGRESS, [&](bool) { called = true; });
    // Drops the waiting request without calling it back. The load that arrives next then only
    // makes a video available, where the test above saw it shown.
    Ad::Cancel();
    sdk.rewardedReady = true;
    sdk.listener->OnRewardedLoaded();
    EXPECT_EQ(sdk.Count("show rewarded r1"), 0);
    EXPECT_TRUE(Ad::IsRewardedLoaded());
    EXPECT_FALSE(called);
}

TEST_F(AdTest, AFailureReportedInsideTheShowRequestLeavesTheGameRunning) {
    sdk.FinishInit();
    sdk.rewardedReady = true;
    // The fake reports the failure before its show call returns, so Ad hears of the error while
    // still inside PlayReward. A freeze applied after that point would have nothing left to lift
    // it.
    sdk.failInsideShow = true;
    int errors = 0;
    bool rewarded = false;
    Ad::PlayReward(AdPlacement::FREE_GEMS, [&](bool) { rewarded = true; }, [&] { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(Ad::IsPlaying());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(AdEvents().back(), "video_ads_started rewarded free_gems cancel");
    const double before = engine::Time::GameTime();
    app.RunFrames(2, FRAME);
    EXPECT_GT(engine::Time::GameTime(), before);
}

TEST_F(AdTest, InterstitialsAreSpacedNinetySecondsOfGameTimeApart) {
    sdk.FinishInit();
    sdk.interstitialReady = true;
    Ad::PlayInterstitial(AdPlacement::TAP_CHALLENGE);
    EXPECT_TRUE(analytics.mobileEvents.empty()) << "none in the first 90 seconds of a run";

    // One second past the limit keeps the test clear of the exact boundary, which the 0.05-second
    // steps may not hit.
    RunUntil(91);
    Ad::PlayInterstitial(AdPlacement::TAP_CHALLENGE);
    EXPECT_TRUE(Ad::IsPlaying());
    sdk.listener->OnInterstitialDisplayed();
    sdk.listener->OnInterstitialClicked();
    sdk.listener->OnInterstitialHidden();
    EXPECT_FALSE(Ad::IsPlaying());
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"video_ads_available interstitial tap_challenge success",
                                                    "video_ads_started interstitial tap_challenge start",
                                                    "video_ads_watch interstitial tap_challenge clicked"}));

    const double closed = engine::Time::GameTime();
    // The video is marked ready again so that the refusal at 60 seconds can only come from the
    // spacing, which counts from the close and not from the request.
    sdk.interstitialReady = true;
    RunUntil(closed + 60);
    Ad::PlayInterstitial(AdPlacement::EVERYWHERE);
    EXPECT_EQ(analytics.mobileEvents.size(), 3u) << "60 seconds after the last one closed: refused silently";

    RunUntil(closed + 91);
    // Now the spacing is met and the video is missing. This refusal does send an event, unlike the
    // one for spacing, so the two can be told apart in the analytics.
    sdk.interstitialReady = false;
    Ad::PlayInterstitial(AdPlacement::EVERYWHERE);
    EXPECT_EQ(AdEvents().back(), "video_ads_available interstitial everywhere not_available");
    EXPECT_FALSE(Ad::IsPlaying()) << "an interstitial never waits for its video";
}

TEST_F(AdTest, FailedLoadsAreRetriedAfterTwoFourAndEightSecondsOfGameTime) {
    sdk.FinishInit();
    std::vector<double> reloads;
    const int loadsBefore = sdk.Count("load rewarded r1");
    for (int failure = 0; failure < 3; ++failure) {
        const double failedAt = engine::Time::GameTime();
        sdk.listener->OnRewardedLoadFailed();
        // Counting from the state after the failure report lets the loop below end at the next
        // load. Its 30-second cap keeps a retry that never comes from hanging the test.
        const int loads = sdk.Count("load rewarded r1");
        while (sdk.Count("load rewarded r1") == loads && engine::Time::GameTime() < failedAt + 30) app.RunFrames(1, FRAME);
        reloads.push_back(engine::Time::GameTime() - failedAt);
    }
    // Three failures must give exactly three loads. The delay doubles with each failure in a row,
    // 2, 4 and 8 seconds, until a successful load sets the count to zero.
    ASSERT_EQ(sdk.Count("load rewarded r1"), loadsBefore + 3);
    EXPECT_NEAR(reloads[0], 2, 2 * FRAME);
    EXPECT_NEAR(reloads[1], 4, 2 * FRAME);
    EXPECT_NEAR(reloads[2], 8, 2 * FRAME);
    sdk.listener->OnRewardedLoaded();
    EXPECT_EQ(ad->RetryAttemptRewarded(), 0) << "a load starts the count again";
}

TEST_F(AdTest, TheConsentQuestionIsAskedOnceAndItsAnswerKept) {
    sdk.FinishInit(true);
    ASSERT_EQ(consentAsks, 1);
    consentAnswer(true);
    EXPECT_TRUE(sdk.consent);
    // A second Preferences object on the same path has to read the value from the file, so it
    // would miss an answer still held in memory by the first.
    engine::Preferences reread(folder / "prefs");
    EXPECT_EQ(reread.GetInt(Ad::CONSENT_POPUP_PREFS, 0), 1) << "written to disk at once";

    sdk.FinishInit(true);  // the next start of the service
    EXPECT_EQ(consentAsks, 1) << "an answered question is not asked again";
}

// Uses no fixture, so there is no Ad in a scene for the static functions to reach. Neither the
// result nor the error callback may run, and the queries answer false.
TEST(AdWithoutAnAdObject, DoesNothingAndCallsNothing) {
    bool called = false;
    Ad::PlayReward(AdPlacement::DRONE, [&](bool) { called = true; }, [&] { called = true; });
    Ad::PlayInterstitial(AdPlacement::DRONE);
    Ad::Cancel();
    EXPECT_FALSE(called);
    EXPECT_FALSE(Ad::IsRewardedLoaded());
    EXPECT_FALSE(Ad::IsPlaying());
}

} // namespace
} // namespace game
