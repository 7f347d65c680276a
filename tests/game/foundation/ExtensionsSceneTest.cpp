/*
 * Runs the Extensions helpers that need a scene, a frame clock or renderers. The fixture starts
 * routines on a host component and drives them with frames of fixed length, so a test can count
 * exactly when a routine asks its trigger or ends. Fades run on a fake audio source, and the skin
 * test on a fake skin provider.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Extensions.h"
#include "tests/support/FakeSkins.h"

namespace game {
namespace {

struct Host : engine::Component {};

// A frame loop whose routines run on one host component.
class Frames : public ::testing::Test {
protected:
    Frames() : app(scene) { host = scene.CreateObject("host")->AddComponent<Host>(); }
    // The clock is shared by the whole process, so it is reset to keep one test's time out of the
    // next.
    ~Frames() override { engine::Time::Reset(); }

    // Declared before app, because members are built in this order and app takes the scene in its
    // constructor.
    engine::Scene scene;
    engine::Application app;
    Host* host = nullptr;
};

TEST_F(Frames, WaitAsksTheTriggerBeforeAnyFrame) {
    int asked = 0;
    engine::RoutineHandle done = host->StartRoutine(Extensions::WaitForSecondsOrTrigger(5, [&] {
        ++asked;
        return true;
    }));
    // The routine has run up to its end inside StartRoutine, without a frame.
    EXPECT_FALSE(done.IsRunning());
    EXPECT_EQ(asked, 1);
    engine::RoutineHandle zero = host->StartRoutine(Extensions::WaitForSecondsOrTrigger(0, [&] {
        ++asked;
        return false;
    }));
    EXPECT_FALSE(zero.IsRunning());
    EXPECT_EQ(asked, 1) << "an end time of 0 ends without asking";
}

TEST_F(Frames, WaitEndsWhenTheTimeIsUp) {
    int asked = 0;
    engine::RoutineHandle wait = host->StartRoutine(Extensions::WaitForSecondsOrTrigger(0.5f, [&] {
        ++asked;
        return false;
    }));
    // 0.0625 is exact in binary, so seven frames make 0.4375 and the eighth lands exactly on 0.5.
    // That eighth frame ends the wait without asking, which leaves 1 + 7 = 8 questions.
    app.RunFrames(7, 0.0625);
    EXPECT_TRUE(wait.IsRunning());
    app.RunFrame(0.0625);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(asked, 8) << "once at the start and once after each frame below the end time";
}

TEST_F(Frames, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    Extensions::Run(
        *host, [&] { ++calls; }, 0.25f);
    // Three frames make 0.1875, short of the delay; six make 0.375, past it. The eight later
    // frames show that the call does not repeat.
    app.RunFrames(3, 0.0625);
    EXPECT_EQ(calls, 0);
    app.RunFrames(3, 0.0625);
    EXPECT_EQ(calls, 1);
    app.RunFrames(8, 0.0625);
    EXPECT_EQ(calls, 1);
}

TEST_F(Frames, SetYKeepsXAndZ) {
    engine::Transform& transform = host->GetTransform();
    transform.SetPosition({1, 2, 3});
    Extensions::SetY(transform, 7);
    EXPECT_EQ(transform.Position(), glm::vec3(1, 7, 3));
}

// An audio source reduced to what the fades use.
struct FakeSource {
    bool playing = false, paused = false;
    float volume = 0, pitch = 1;
    std::vector<std::string> calls;
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }
    void Play() { playing = true, paused = false, calls.push_back("play"); }
    void Resume() { playing = true, paused = false, calls.push_back("resume"); }
    void Pause() { playing = false, paused = true, calls.push_back("pause"); }
    void Stop() { playing = false, paused = false, calls.push_back("stop"); }
    float Volume() const { return volume; }
    void SetVolume(float v) { volume = v; }
    float Pitch() const { return pitch; }
    void SetPitch(float p) { pitch = p; }
};

TEST_F(Frames, MusicFadesStartStepAndSilence) {
    // One frame has to run first, because the fades step by the length of the current frame, here
    // 0.0625.
    app.RunFrame(0.0625);
    FakeSource music;
    Extensions::VolumeLerp(music, 1);
    EXPECT_FLOAT_EQ(music.volume, 0.0625f);
    // The volume of 0.0625 drops to 0 in one step. The extra true makes silence pause the source
    // instead of stopping it, so the next fade up resumes it.
    Extensions::VolumeLerp(music, 0, true);
    EXPECT_EQ(music.calls, std::vector<std::string>({"play", "pause"}));
    Extensions::VolumeLerp(music, 1, true);
    EXPECT_EQ(music.calls.back(), "resume");
    // 0.05 is less than one step, so this fade reaches silence at once and stops the source.
    music.volume = 0.05f;
    Extensions::VolumeLerp(music, 0);
    EXPECT_EQ(music.calls.back(), "stop");
    Extensions::PitchLerp(music, 3);
    EXPECT_FLOAT_EQ(music.pitch, 1) << "a stopped source keeps its pitch";
    music.playing = true;
    Extensions::PitchLerp(music, 3);
    EXPECT_FLOAT_EQ(music.pitch, 1.0625f);
}

TEST_F(Frames, SmoothDampTakesTheShorterWay) {
    app.RunFrame(0.05);
    glm::quat start(1, 0, 0, 0);
    glm::quat target = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    glm::quat flipped = -target;  // the same rotation the long way round
    // Each call updates the velocity passed to it, so the two runs need separate ones to stay
    // comparable.
    glm::quat velocityA(0, 0, 0, 0), velocityB(0, 0, 0, 0);
    glm::quat a = Extensions::SmoothDamp(start, target, velocityA, 0.2f);
    glm::quat b = Extensions::SmoothDamp(start, flipped, velocityB, 0.2f);
    EXPECT_NEAR(glm::length(glm::vec4(a.x, a.y, a.z, a.w)), 1, 1e-5);
    // The dot product would be near -1 if the second result had gone toward the negated
    // quaternion.
    EXPECT_NEAR(glm::dot(a, b), 1, 1e-5) << "both move toward the same rotation";
    EXPECT_GT(a.y, 0);
}

TEST(SetSkin, EveryRendererSharesTheSkinMaterial) {
    FakeSkins skins;
    engine::MeshRenderer first, second;
    Extensions::SetSkin({&first, &second}, NpcType::CAT, "ginger", true);
    // Without this check two renderers with no material would pass as equal below.
    ASSERT_TRUE(first.SharedMaterial());
    EXPECT_EQ(first.SharedMaterial(), second.SharedMaterial());
    EXPECT_EQ(first.SharedMaterial(), skins.materials.at({"ginger", NpcType::CAT, true}));
    // Two renderers cause a single request, so the material is fetched once and then shared.
    EXPECT_EQ(skins.requests, std::vector<std::string>({"ginger bw"}));
}

}  // namespace
}  // namespace game
