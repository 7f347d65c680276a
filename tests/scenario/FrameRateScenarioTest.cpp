// The frame-rate test at the start of a run, on the whole game headless with frames of fixed
// length (exact in binary, so the sums are too): five seconds in, five seconds of frames are sampled, and a device on which over 30
// percent of them are slow gets the lower graphics quality.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Preferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/core/LocalSettings.h"
#include "game/scene/ColorCorrection.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace {

class FrameRateScenario : public tests::HeadlessGame {
protected:
    // The device preferences are the run's own, with the quality the case starts from.
    void Open(int quality) {
        prefs.SetInt(game::LocalSettings::QUALITY, quality);
        game::LocalSettings::Reset(&prefs);
        HeadlessGame::SetUp();
    }
    void SetUp() override {}
    void TearDown() override {
        engine::Time::SetAdPlaying(false);
        HeadlessGame::TearDown();
        game::LocalSettings::Reset(nullptr);
    }
    void Play(double seconds, double frame) {
        for (double played = 0; played < seconds; played += frame) application->RunFrame(frame);
    }
    // The frame-rate events sent so far, by name.
    std::vector<std::string> Verdicts() const {
        std::vector<std::string> found;
        for (const std::string& event : analytics.events) {
            if (event.rfind("low_fps:", 0) == 0 || event.rfind("good_fps:", 0) == 0) found.push_back(event);
        }
        return found;
    }

    tests::TempFolder device{"device"};
    engine::Preferences prefs{device / "preferences.json"};
    game::FakeAnalytics analytics;
};

TEST_F(FrameRateScenario, SlowFramesLowerTheQualityOnceAndFastOnesKeepIt) {
    struct Case {
        double frame;
        int quality;
        const char* verdict;
    } cases[] = {{1.0 / 16, 0, "low_fps: 16, 5.000000, 80, 80"}, {1.0 / 32, 1, "good_fps: 32, 5.000000, 160, 0"}};
    for (const Case& c : cases) {
        Open(1);
        Play(4.5, c.frame);
        EXPECT_TRUE(Verdicts().empty()) << "the sample waits five seconds";
        Play(20, c.frame);
        EXPECT_EQ(game::LocalSettings::Get().Quality(), c.quality) << c.frame;
        EXPECT_EQ(engine::Preferences(device / "preferences.json").GetInt(game::LocalSettings::QUALITY, -1), c.quality);
        EXPECT_EQ(Verdicts(), std::vector<std::string>{c.verdict}) << c.frame;
        TearDown();
        analytics.events.clear();
    }
}

TEST_F(FrameRateScenario, LowQualityRunsNoTest) {
    Open(0);
    Play(20, 1.0 / 16);
    EXPECT_TRUE(Verdicts().empty());
    EXPECT_EQ(game::LocalSettings::Get().Quality(), 0);
}

// A run opened on a quality draws with it from its first frame: the low one (a slow device's, kept
// from an earlier run) without the shadows and the colour pass, the high one with both.
TEST_F(FrameRateScenario, AWorldOpensWithTheQualityOfThePreferences) {
    for (int quality : {0, 1}) {
        Open(quality);
        const bool high = quality == 1;
        EXPECT_EQ(engine::RenderSettings::Main().shadows, high ? engine::ShadowQuality::HARD : engine::ShadowQuality::NONE)
            << "quality " << quality;
        EXPECT_EQ(engine::Camera::Main()->GetGameObject().GetComponent<game::ColorCorrection>() != nullptr, high)
            << "quality " << quality;
        TearDown();
    }
}

// The setting reaches the open world's renderer at once; once the game has closed, a change (here
// the next run's preferences being read) reaches nothing of the closed world.
TEST_F(FrameRateScenario, AQualityChangeReachesTheOpenWorldAndNothingOnceItClosed) {
    Open(1);
    ASSERT_EQ(engine::RenderSettings::Main().shadows, engine::ShadowQuality::HARD);
    game::LocalSettings::Get().SetQuality(0);
    EXPECT_EQ(engine::RenderSettings::Main().shadows, engine::ShadowQuality::NONE);
    EXPECT_EQ(engine::Camera::Main()->GetGameObject().GetComponent<game::ColorCorrection>(), nullptr);
    HeadlessGame::TearDown();
    game::LocalSettings::Get().SetQuality(1);
    EXPECT_EQ(engine::RenderSettings::Main().shadows, engine::ShadowQuality::NONE) << "applied to a closed world";
}

// Frames while the game stands still (here a video ad) are neither waited through nor sampled:
// long as they are, the device passes.
TEST_F(FrameRateScenario, FramesWhileTheGameStandsStillAreNotSampled) {
    Open(1);
    Play(6, 1.0 / 32);
    engine::Time::SetAdPlaying(true);
    Play(10, 0.25);
    engine::Time::SetAdPlaying(false);
    EXPECT_TRUE(Verdicts().empty());
    Play(10, 1.0 / 32);
    EXPECT_EQ(game::LocalSettings::Get().Quality(), 1);
    EXPECT_EQ(Verdicts(), std::vector<std::string>{"good_fps: 32, 5.000000, 160, 0"});
}

}  // namespace
