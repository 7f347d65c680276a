/*
 * Checks clip sampling, the errors for bad clip data, and an Animator running inside an
 * application loop. The fixture builds a template figure with two named parts, gives it the clips
 * and instantiates it, and the tests then act on the copy. Triggers take effect when a frame runs,
 * so a test sets them first, calls Run and reads the state or the part transforms afterwards.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A walk that swings the "leg" part forward and back about x over one second, and an idle that
// lifts the "body" a little.
std::shared_ptr<const std::vector<AnimationClip>> Clips() {
    // The tests take Walking from index 1, so Idle has to stay first in the result.
    return std::make_shared<const std::vector<AnimationClip>>(AnimationClip::ReadAll(
        JsonValue::parse(R"({
            "Idle": {"length": 2, "tracks": {"body": [[0, [0, 0, 0], [0, 0, 0]], [1, [0, 0.1, 0], [0, 0, 0]]]}},
            "Walking": {"length": 1, "tracks": {"leg": [[0, [0, 0, 0], [30, 0, 0]], [0.5, [0, 0, 0], [-30, 0, 0]]]}}
        })"),
        "test"));
}

TEST(AnimationClip, KeysInterpolateAndTheEndBlendsIntoTheStart) {
    auto clips = Clips();
    const AnimationClip& walk = clips->at(1);
    const AnimationTrack& leg = walk.tracks.at(0);
    EXPECT_FLOAT_EQ(walk.Sample(leg, 0.0f).rotation.x, 30.0f);
    // Halfway between the keys at 0 and 0.5 s, so 30 and -30 degrees average to 0.
    EXPECT_FLOAT_EQ(walk.Sample(leg, 0.25f).rotation.x, 0.0f);
    EXPECT_FLOAT_EQ(walk.Sample(leg, 0.5f).rotation.x, -30.0f);
    EXPECT_FLOAT_EQ(walk.Sample(leg, 0.75f).rotation.x, 0.0f);  // from the last key back to the first
    EXPECT_FLOAT_EQ(walk.Sample(leg, 1.25f).rotation.x, 0.0f);  // wrapped
}

TEST(AnimationClip, BadClipsNameWhatIsWrong) {
    // Returns the error text, or an empty string if the clips were accepted, which then fails the
    // comparison.
    auto fails = [](const char* text) {
        try {
            AnimationClip::ReadAll(JsonValue::parse(text), "rig");
        } catch (const JsonError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(fails(R"({"Walking": {"length": 0}})"), "rig: clip 'Walking': expected a positive \"length\"");
    // Key 1 lies at 0.2 s, before key 0 at 0.5 s. The message must name the clip, the part and the
    // key's index from zero.
    EXPECT_EQ(fails(R"({"Walking": {"length": 1, "tracks": {"leg": [[0.5, [0,0,0], [0,0,0]], [0.2, [0,0,0], [0,0,0]]]}}})"),
              "rig: clip 'Walking' part 'leg' key 1: times must rise within the clip's length");
    EXPECT_EQ(fails(R"({"Walking": {"length": 1, "tracks": {"leg": [[0, [0,0], [0,0,0]]]}}})"),
              "rig: clip 'Walking' part 'leg' key 0: expected three numbers");
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : app(scene) {
        // Time is shared by the whole process, so the clock is reset to keep an earlier test from
        // shifting this one.
        Time::Reset();
        GameObject* model = scene.CreateTemplate("Figure");
        scene.CreateObject("body", model)->GetTransform().SetLocalPosition(glm::vec3(0, 1, 0));
        scene.CreateObject("leg", model)->GetTransform().SetLocalPosition(glm::vec3(0.2f, 0.5f, 0));
        // The clips are set on the template before it is instantiated, so that the copy receives
        // them.
        model->AddComponent<Animator>()->clips = Clips();
        figure = scene.Instantiate(*model);
        figure->SetActive(true);
        animator = figure->GetComponent<Animator>();
    }
    // Looks the part up in the copy, not in the template, whose parts have the same names.
    Transform& Part(const char* name) const { return figure->Find(name)->GetTransform(); }
    void Run(int frames) {
        // 1/64 s is exact in binary, so 64 frames add up to one second without rounding error.
        for (int i = 0; i < frames; ++i) app.RunFrame(1.0 / 64.0);
    }
    // Declared before the application, which is constructed from it.
    Scene scene;
    Application app;
    GameObject* figure;
    Animator* animator;
};

TEST_F(AnimatorTest, ACopyMovesItsOwnPartsFromTheirRestPoses) {
    EXPECT_EQ(animator->State(), "Idle");
    Run(64);  // one second into the idle: the body is 0.1 up
    // The track's offset is added to the rest pose: 1 + 0.1 = 1.1.
    EXPECT_NEAR(Part("body").LocalPosition().y, 1.1f, 1e-3f);
    // Idle has no track for the leg, so the leg must keep its own rest position instead of moving
    // to the origin.
    EXPECT_NEAR(Part("leg").LocalPosition().x, 0.2f, 1e-6f);
}

TEST_F(AnimatorTest, TriggersSwitchStatesWithABlendAndAResetDropsOne) {
    animator->SetTrigger("Walking");
    // No frame has run since the trigger was set, so the reset removes it before it can switch the
    // state.
    animator->ResetTrigger("Walking");
    Run(4);
    EXPECT_EQ(animator->State(), "Idle");
    animator->SetTrigger("Walking");
    Run(1);
    EXPECT_EQ(animator->State(), "Walking");
    EXPECT_EQ(animator->PendingTrigger(), "");
    Run(31);  // 0.5 s into the walk, long past the blend: the leg swings back
    // eulerAngles returns radians, while the keys are in degrees.
    glm::vec3 leg = glm::degrees(glm::eulerAngles(Part("leg").LocalRotation()));
    EXPECT_NEAR(leg.x, -30.0f, 0.5f);
    animator->speed = 0.0f;
    // Takes a copy, so the comparison below is with the pose from before the ten frames.
    glm::quat held = Part("leg").LocalRotation();
    Run(10);
    // The dot product of two unit quaternions is 1 when they are the same rotation, so speed 0
    // must have frozen the pose.
    EXPECT_NEAR(glm::dot(held, Part("leg").LocalRotation()), 1.0f, 1e-5f);
    animator->SetTrigger("Walking");  // the state that plays: used up, nothing changes
    Run(1);
    EXPECT_EQ(animator->PendingTrigger(), "");
}

}  // namespace
}  // namespace engine
