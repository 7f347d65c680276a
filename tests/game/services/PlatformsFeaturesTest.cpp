/*
 * Checks the bridge between the game and the platform plugin: cloud saves, the review prompt,
 * alerts and the clipboard. The fake plugin writes each call as a line of text, so the tests
 * compare what reached it and in which order. A cloud save passes three steps: sign-in, a download
 * that has been read on the main thread, and only then uploads.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/MainThreadQueue.h"
#include "game/services/PlatformsFeatures.h"
#include "tests/support/FakeCloudSavePlugin.h"

namespace game {
namespace {

struct PlatformsFeaturesTest : testing::Test {
    FakeCloudSavePlugin plugin;
    int downloadsRead = 0;
    std::thread::id readOn;

    void SetUp() override {
        engine::MainThreadQueue::Main().Clear();
        PlatformsFeatures::Reset();
        PlatformsFeatures::Initialize(&plugin);
        PlatformsFeatures::availableCloudSave = [this] {
            ++downloadsRead;
            readOn = std::this_thread::get_id();
        };
        // Runs at sign-in, so GamesServiceLogged by itself leads to the loadCloudSave call.
        PlatformsFeatures::checkCloudSave = [] { PlatformsFeatures::GetCloudSave("data/cloud_saving", "saving"); };
    }
    // The hooks are static and capture the fixture or a test's local variables, so they are
    // cleared before a later test could call them.
    void TearDown() override {
        PlatformsFeatures::Initialize(nullptr);
        PlatformsFeatures::Reset();
        PlatformsFeatures::availableCloudSave = nullptr;
        PlatformsFeatures::checkCloudSave = nullptr;
        PlatformsFeatures::showRateUsPopup = nullptr;
    }
};

TEST_F(PlatformsFeaturesTest, NoUploadBeforeSignInAndTheDownloadHasBeenRead) {
    EXPECT_EQ(plugin.calls, std::vector<std::string>{"registerCallback"});
    EXPECT_FALSE(PlatformsFeatures::GetCloudSave("data/cloud_saving", "saving"));
    PlatformsFeatures::SendCloudSave("data/saving", "saving", 3);
    EXPECT_EQ(plugin.calls.size(), 1u) << "before sign-in nothing reaches the plugin";

    PlatformsFeatures::GamesServiceLogged();
    EXPECT_EQ(plugin.calls.back(), "loadCloudSave data/cloud_saving saving");
    PlatformsFeatures::SendCloudSave("data/saving", "saving", 3);
    EXPECT_EQ(plugin.calls.back(), "loadCloudSave data/cloud_saving saving")
        << "a fresh game's save must not replace the cloud copy still on its way down";

    // Plays the plugin finishing on its own thread. The join makes the 0 below certain: the
    // callback has returned and the reading still waits in the main queue.
    std::thread([this] { plugin.onSuccessLoad(); }).join();
    EXPECT_EQ(downloadsRead, 0) << "the plugin's thread only hands the end over";
    engine::MainThreadQueue::Main().RunPending();
    EXPECT_EQ(downloadsRead, 1);
    EXPECT_EQ(readOn, std::this_thread::get_id());
    PlatformsFeatures::SendCloudSave("data/saving", "saving", 3);
    EXPECT_EQ(plugin.calls.back(), "saveToCloud data/saving saving 3");
}

// Version 20 falls back to the game's own popup; from 21 the plugin shows the prompt and the popup
// count stays at 1.
TEST_F(PlatformsFeaturesTest, TheReviewPromptNeedsSystemVersion21) {
    int ownPopups = 0;
    PlatformsFeatures::showRateUsPopup = [&] { ++ownPopups; };
    plugin.sdkVersion = 20;
    PlatformsFeatures::ShowRequestReview();
    EXPECT_EQ(ownPopups, 1);
    plugin.sdkVersion = 21;
    PlatformsFeatures::ShowRequestReview();
    EXPECT_EQ(ownPopups, 1);
    EXPECT_EQ(plugin.calls.back(), "showReview");
}

TEST_F(PlatformsFeaturesTest, AlertsAndTheClipboardGoToThePlugin) {
    PlatformsFeatures::ShowNativeAlert("Disk full", "Not enough space");
    PlatformsFeatures::WriteToClipboard("player 42");
    // Entry 0 is the registerCallback from SetUp, so the alert is entry 1.
    EXPECT_EQ(plugin.calls[1], "showDialog Disk full|Not enough space|OK");
    EXPECT_EQ(plugin.calls[2], "copyToClipboard player 42");
}

} // namespace
} // namespace game
