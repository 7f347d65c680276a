#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CameraImage.h"
#include "game/core/LevelsController.h"
#include "game/ui/TeacherAnimator.h"
#include "game/ui/Tessellation.h"
#include "game/ui/TutorialController.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

// The overlay with its dimmer, camera picture, teacher and speech cloud, over a bare level controller.
class OverlayTest : public HudFixture {
protected:
    OverlayTest() {
        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        engine::GameObject* object = scene.CreateObject("Overlay");
        object->SetActive(false);
        overlay = object->AddComponent<TutorialController>();
        overlay->foreground = &Rect("Foreground", {0, 0}, {1125, 2000})->GetGameObject();
        overlay->container = Rect("Dimmer", {0, 0}, {1125, 2000}, overlay->foreground)->GetGameObject().AddComponent<engine::UiImage>();
        overlay->container->GetGameObject().SetActive(false);
        engine::RectTransform* picture = Rect("Picture", {0, 0}, {1125, 2000}, overlay->foreground);
        picture->GetGameObject().AddComponent<engine::UiImage>();
        overlay->meshImage = picture->GetGameObject().AddComponent<engine::CameraImage>();
        overlay->camera = scene.CreateObject("OverlayCamera")->AddComponent<engine::Camera>();
        overlay->teacher = scene.CreateObject("Teacher");
        overlay->teacherAnimator = overlay->teacher->AddComponent<TeacherAnimator>();
        engine::RectTransform* cloud = Rect("Cloud", {0, 0}, {500, 400}, overlay->foreground);
        overlay->speechCloud = cloud->GetGameObject().AddComponent<engine::UiImage>();
        cloud->GetGameObject().AddComponent<Tessellation>();
        overlay->speechCloudText = Label("CloudText", {0, 0}, {480, 380}, &cloud->GetGameObject());
        overlay->foreground->SetActive(false);
        object->SetActive(true);
        Frames(1);
    }

    // A scene that takes the overlay, writes what it does and gives it back when told to.
    engine::Routine Scene(std::string name, bool* end, float waitFirst = 0) {
        if (waitFirst > 0) co_await engine::WaitForSeconds(waitFirst);
        overlay->Initialize();
        log.push_back(name + " shown");
        while (!*end) co_await engine::NextFrame();
        log.push_back(name + " done");
        overlay->Release();
    }

    LevelsController* levels = nullptr;
    TutorialController* overlay = nullptr;
    std::vector<std::string> log;
};

TEST_F(OverlayTest, ScenesTakeTheOverlayOneAtATimeFirstInFirstOut) {
    bool endA = false, endB = false, endC = false;
    overlay->Do(Scene("a", &endA));
    EXPECT_EQ(log, std::vector<std::string>{"a shown"}) << "a free overlay starts the scene within the call";
    EXPECT_TRUE(overlay->foreground->ActiveSelf());
    EXPECT_NE(overlay->camera->targetTexture, nullptr) << "the camera draws into the overlay's picture";
    overlay->Do(Scene("b", &endB));
    overlay->Do(Scene("c", &endC));
    EXPECT_EQ(overlay->Waiting(), 2);

    endA = true;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a done", "b shown"})) << "one waiting scene per release";
    endB = true;
    Frames(1);
    EXPECT_EQ(log.back(), "c shown");
    endC = true;
    Frames(1);
    EXPECT_FALSE(overlay->IsBusy());
    EXPECT_FALSE(overlay->foreground->ActiveSelf());
    EXPECT_EQ(overlay->camera->targetTexture, nullptr) << "the picture is released with the overlay";
}

// The teacher's places are in stage units of 100 interface units: the camera's view is as wide as
// the interface (1125 units) whatever the screen's shape, so she stays on a tall phone's screen.
TEST_F(OverlayTest, TheTeachersStageIsAsWideAsTheInterfaceOnEveryScreen) {
    const struct {
        int width, height;
        float halfHeight;
    } screens[] = {{540, 960, 10.0f}, {1080, 2340, 12.1875f}, {1536, 2048, 7.5f}};
    const glm::ivec2 before = engine::Camera::ScreenSize();
    for (const auto& screen : screens) {
        engine::Camera::SetScreenSize(screen.width, screen.height);
        overlay->Initialize(true);
        EXPECT_FLOAT_EQ(overlay->camera->orthographicSize, screen.halfHeight) << screen.width << "x" << screen.height;
        overlay->Release();
    }
    engine::Camera::SetScreenSize(before.x, before.y);
}

TEST_F(OverlayTest, AScenePausingBeforeItTakesTheStageStillHoldsTheOverlay) {
    bool endA = false, endB = false;
    overlay->Do(Scene("gathering", &endA, 0.3f));  // like a scene that waits for its frames first
    overlay->Do(Scene("next", &endB));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(overlay->Waiting(), 1) << "the second scene must not start under the first";
    Seconds(0.4);
    EXPECT_EQ(log, std::vector<std::string>{"gathering shown"});
    endA = true;
    Frames(1);
    EXPECT_EQ(log.back(), "next shown");
    endB = true;
    Frames(1);
}

TEST_F(OverlayTest, TheDimmerLowersTheMusicAndPausesTheBoostsWhileItIsUp) {
    levels->speedFeature.RunAfterDelay(30, [] {});
    levels->doubleMoneyFeature.RunAfterDelay(30, [] {});
    overlay->FadeIn();
    EXPECT_EQ(music.lowered, 1);
    EXPECT_TRUE(levels->speedFeature.isPaused);
    EXPECT_FALSE(levels->doubleMoneyFeature.isPaused) << "the double income keeps running";
    EXPECT_FALSE(levels->holdManagerFeature.isPaused) << "the hold manager waits only while building is paused";
    Seconds(0.35);
    EXPECT_NEAR(overlay->container->alpha, TutorialController::DIMMER_ALPHA, 1e-4f);

    overlay->FadeOut(true);
    EXPECT_EQ(music.lowered, 0);
    EXPECT_FALSE(levels->speedFeature.isPaused) << "the boosts resume at once, while the dimmer still fades";
    EXPECT_TRUE(overlay->container->GetGameObject().ActiveSelf());
    Seconds(0.35);
    EXPECT_FALSE(overlay->container->GetGameObject().ActiveSelf());
}

TEST_F(OverlayTest, AfterAFadeOutThatKeepsTheDimmerWaitingForItToHideWaitsForItsHolder) {
    overlay->Initialize();
    overlay->FadeIn();
    Seconds(0.35);
    overlay->FadeOut(false);
    bool hidden = false;
    auto wait = [](TutorialController* o, bool* done) -> engine::Routine {
        co_await o->WaitForHiding();
        *done = true;
    };
    overlay->StartRoutine(wait(overlay, &hidden));
    Seconds(1.0);
    EXPECT_FALSE(hidden);
    EXPECT_FLOAT_EQ(overlay->container->alpha, 0.0f);
    overlay->container->GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(hidden);
}

TEST(OverlayScale, TheOverlayCanvasScaleIs200OnAScreen1125PixelsWide) {
    EXPECT_FLOAT_EQ(TutorialController::CanvasScaleFactor(1125), 200.0f);
    EXPECT_FLOAT_EQ(TutorialController::CanvasScaleFactor(540), 96.0f);
}

// The speech cloud pops in, then types one character per wait and tells the teacher to stop
// talking one wait after the last character.
TEST_F(OverlayTest, TheCloudTypesItsTextByCodePointsThenTheTeacherFallsSilent) {
    overlay->Initialize();
    std::string text = "Привет, строитель";  // 17 code points, 32 bytes
    overlay->ShowSpeechCloud({0, 0}, {-1, 1, 1}, {500, 400}, text, 0.0005f, 0.2f);
    EXPECT_EQ(overlay->speechCloudText->GetTransform().LocalScale().x, -1.0f) << "a mirrored cloud's text is mirrored back";
    Seconds(0.21);  // the pop-in
    ASSERT_TRUE(overlay->speechCloud->GetComponent<Tessellation>()->isEnable);
    int shown = overlay->speechCloudText->maxVisibleCharacters;
    Frames(16 - shown);
    EXPECT_EQ(overlay->speechCloudText->maxVisibleCharacters, 16);
    EXPECT_NE(overlay->teacherAnimator->Current(), "ShutUp");
    Frames(1);
    EXPECT_EQ(overlay->speechCloudText->maxVisibleCharacters, 17);
    EXPECT_NE(overlay->teacherAnimator->Current(), "ShutUp");
    Frames(1);
    EXPECT_EQ(overlay->teacherAnimator->Current(), "ShutUp");
}

TEST_F(OverlayTest, ACloudHiddenWhilePoppingInNeitherWobblesNorTypes) {
    overlay->Initialize();
    overlay->ShowSpeechCloud({0, 0}, {1, 1, 1}, {500, 400}, "Hello", 0.015f, 0.5f);
    Seconds(0.1);
    overlay->HideSpeechCloud({1, 0});
    Seconds(1.0);
    EXPECT_FALSE(overlay->speechCloud->GetGameObject().ActiveSelf());
    EXPECT_FALSE(overlay->speechCloud->GetComponent<Tessellation>()->isEnable);
    EXPECT_TRUE(overlay->teacherAnimator->Triggers().empty()) << "no typing ran on the hidden cloud";
}

}  // namespace
}  // namespace game
