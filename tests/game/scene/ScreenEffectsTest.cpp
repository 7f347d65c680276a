/*
 * Checks the screen effects frame by frame: a dimmer that fades a picture's alpha, rays that pulse
 * inside an alpha band, and a colour pass on the camera. The fixed step lets the tests count
 * frames and compare them with numbers worked out from the fade speed. Both fading effects begin
 * with their object switched off; showing one switches it on, and a finished fade-out switches it
 * off again, which is the signal several tests wait for.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/UiImage.h"
#include "game/scene/ColorCorrection.h"
#include "game/scene/Darker.h"
#include "game/scene/GodRays.h"

namespace game {
namespace {

// The dimmer's alpha moves by 3 a second, so one frame changes it by 3/64, about 0.047.
constexpr double DT = 1.0 / 64.0;

class ScreenEffectsTest : public ::testing::Test {
protected:
    ScreenEffectsTest() : app(scene) { engine::Time::Reset(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app.RunFrame(DT);
    }
    // Frames until the predicate holds, at most limit; -1 when it never does.
    template <class Done>
    int FramesUntil(Done done, int limit = 200) {
        // The predicate is asked after each frame, so a condition that already held before the
        // call gives 1, not 0.
        for (int frame = 1; frame <= limit; ++frame) {
            app.RunFrame(DT);
            if (done()) return frame;
        }
        return -1;
    }

    engine::Scene scene;
    engine::Application app;
};

class DarkerTest : public ScreenEffectsTest {
protected:
    DarkerTest() {
        object = scene.CreateObject("Dimmer");
        picture = object->AddComponent<engine::UiImage>();
        darker = object->AddComponent<Darker>();
        // The tests start from the switched-off state, so Show has to switch the object on itself.
        object->SetActive(false);
    }
    engine::GameObject* object;
    engine::UiImage* picture;
    Darker* darker;
};

TEST_F(DarkerTest, ShowFadesInToHalfInAboutASixthOfASecondWhateverTheColoursAlpha) {
    // The 0.9 is dropped: the colour is stored with alpha 1, and the fade runs on the picture's
    // separate alpha, starting from 0.
    darker->Show(engine::Color(0.2f, 0.4f, 0.6f, 0.9f));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(picture->alpha, 0.0f);
    EXPECT_EQ(picture->color, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Ten steps of 3/64 reach 0.469; the eleventh would give 0.516 and is held at 0.5.
    int frames = FramesUntil([this] { return !darker->IsStepping(); });
    EXPECT_EQ(frames, 11);  // 0.5 / 3 s at 64 frames a second, the last one capped
    EXPECT_FLOAT_EQ(picture->alpha, 0.5f);
}

TEST_F(DarkerTest, HideFadesOutFromWhereItIsAndSwitchesOff) {
    darker->Show();
    // Breaks off the fade-in at 15/64, about 0.234. A Hide that started from the full 0.5 would
    // need eleven frames instead of six.
    Run(5);
    float reached = picture->alpha;
    EXPECT_NEAR(reached, 5 * 3.0f / 64.0f, 1e-4f);
    darker->Hide();
    int frames = FramesUntil([this] { return !object->ActiveSelf(); });
    EXPECT_EQ(frames, 6);  // the alpha of 5 frames, gone in as many, below zero in the sixth
    // Showing again starts from transparent.
    darker->Show();
    EXPECT_FLOAT_EQ(picture->alpha, 0.0f);
}

TEST_F(DarkerTest, HideOnAnInactiveDimmerLeavesItOff) {
    darker->Hide();
    // Gives a fade started by mistake some frames in which to show itself.
    Run(10);
    EXPECT_FALSE(object->ActiveSelf());
}

class GodRaysTest : public ScreenEffectsTest {
protected:
    GodRaysTest() {
        object = scene.CreateObject("Rays");
        picture = object->AddComponent<engine::UiImage>();
        rays = object->AddComponent<GodRays>();
        object->SetActive(false);
    }
    engine::GameObject* object;
    engine::UiImage* picture;
    GodRays* rays;
};

TEST_F(GodRaysTest, FadeInReachesItsBandInAboutASecondAndPulsesInside) {
    rays->FadeIn(0.5f, 1.0f);
    EXPECT_TRUE(object->ActiveSelf());
    Run(15);
    // A straight fade over one second would have covered only 15/64 of the way, about 0.23, so the
    // lower bound tells the two curves apart.
    EXPECT_GT(rays->toAlpha, 0.5f);  // a growing share of what is left each frame
    EXPECT_LT(rays->toAlpha, 0.99f);
    // Makes 65 frames in all, one more than a second, by which time the band must sit exactly on
    // its end values.
    Run(50);
    EXPECT_FLOAT_EQ(rays->fromAlpha, 0.5f);
    EXPECT_FLOAT_EQ(rays->toAlpha, 1.0f);
    // Watches the pulse for a little over three seconds. The small tolerances allow for float
    // rounding at the ends of the band.
    for (int i = 0; i < 200; ++i) {
        app.RunFrame(DT);
        EXPECT_GE(picture->color.a, 0.5f - 1e-5f);
        EXPECT_LE(picture->color.a, 1.0f + 1e-5f);
        EXPECT_FLOAT_EQ(picture->color.r, 1.0f);
        EXPECT_LE(picture->color.g, 0.7f + 1e-5f);
        EXPECT_GE(object->GetTransform().LocalScale().x, 1.0f - 1e-5f);
        EXPECT_LE(object->GetTransform().LocalScale().x, 1.5f + 1e-5f);
    }
}

TEST_F(GodRaysTest, FadeInDuringAFadeOutStartsAgainFromNothing) {
    rays->FadeIn(0.2f, 0.4f);
    Run(80);
    rays->FadeOut();
    Run(10);
    ASSERT_TRUE(object->ActiveSelf());
    // No frame runs between this call and the check, so FadeIn takes its first step inside the
    // call: 0.4 / 64 = 0.00625.
    rays->FadeIn(0.2f, 0.4f);
    // The band restarts from (0, 0): one step of 1/64 toward the end band.
    EXPECT_NEAR(rays->toAlpha, 0.4f / 64.0f, 1e-5f);
    int frames = FramesUntil([this] { return !object->ActiveSelf(); }, 120);
    EXPECT_EQ(frames, -1);  // the stopped fade-out no longer switches it off
}

TEST_F(GodRaysTest, AFadeEndingOnZeroSwitchesOffAndSetOrFadeOutOnAnInactiveEffectDoNothing) {
    rays->FadeIn(0.2f, 0.4f);
    Run(70);
    rays->Set(0.3f, 0.0f);  // only the band's top is tested
    EXPECT_GT(FramesUntil([this] { return !object->ActiveSelf(); }), 0);
    // Read after the switch-off. The later comparison is exact because not even one step may run
    // on an inactive effect.
    float from = rays->fromAlpha, to = rays->toAlpha;
    rays->Set(0.5f, 0.5f);
    rays->FadeOut();
    Run(70);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(rays->fromAlpha, from);
    EXPECT_EQ(rays->toAlpha, to);
}

TEST_F(ScreenEffectsTest, ColorCorrectionPutsItsPassOnTheCameraWhileItIsOn) {
    engine::GameObject* object = scene.CreateObject("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    auto* correction = object->AddComponent<ColorCorrection>();
    // No frame has run yet: adding the component is enough to make the material and put it on the
    // camera.
    ASSERT_NE(correction->mat, nullptr);
    EXPECT_EQ(correction->mat->GetShader().name, "PFX");
    EXPECT_EQ(camera->postEffect, correction->mat);
    correction->SetEnabled(false);
    EXPECT_EQ(camera->postEffect, nullptr);
    correction->SetEnabled(true);
    EXPECT_EQ(camera->postEffect, correction->mat);
    // Removed while still enabled, so the pass must come off without a SetEnabled(false) first.
    object->RemoveComponent(correction);
    EXPECT_EQ(camera->postEffect, nullptr);
}

}  // namespace
}  // namespace game
