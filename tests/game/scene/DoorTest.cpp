#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/scene/Door.h"

namespace game {
namespace {

// Frames of 1/64 s: a 90-degree swing at five swings a second takes 0.2 s, 12.8 frames; the door
// rests one frame after its swing ended, and the frame of the call may or may not count towards
// the swing.
constexpr double DT = 1.0 / 64.0;
constexpr int FEWEST_SWING_FRAMES = 13, MOST_SWING_FRAMES = 15;

class DoorTest : public ::testing::Test {
protected:
    DoorTest() : app(scene) {
        engine::Time::Reset();
        object = scene.CreateObject("door");
        object->GetTransform().SetLocalEulerAngles(glm::vec3(0, 120, 0));  // standing open as authored
        object->SetActive(false);
        door = object->AddComponent<Door>();
        door->playClip = [this](DoorSound clip) { clips.push_back(clip); };
        object->SetActive(true);
    }
    float Yaw() const { return object->GetTransform().LocalEulerAngles().y; }
    // Frames until the door rests in a state again; the count, or -1 when it never does.
    int SwingFrames(int limit = 60) {
        for (int frame = 1; frame <= limit; ++frame) {
            app.RunFrame(DT);
            if (door->isClosed() || door->isOpened()) return frame;
        }
        return -1;
    }

    engine::Scene scene;
    engine::Application app;
    engine::GameObject* object;
    Door* door;
    std::vector<DoorSound> clips;
};

TEST_F(DoorTest, ANewDoorIsClosedAtOnceAndSilently) {
    EXPECT_TRUE(door->isClosed());
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    EXPECT_TRUE(clips.empty());
}

TEST_F(DoorTest, OpeningAndClosingSwingNinetyDegreesWithTheirSounds) {
    door->Open();
    EXPECT_EQ(door->GetState(), Door::State::OPENING);
    door->Open();   // swinging: nothing happens
    door->Close();
    EXPECT_EQ(clips, (std::vector<DoorSound>{DoorSound::OPEN}));
    int frames = SwingFrames();
    EXPECT_GE(frames, FEWEST_SWING_FRAMES);
    EXPECT_LE(frames, MOST_SWING_FRAMES);
    EXPECT_TRUE(door->isOpened());
    EXPECT_NEAR(Yaw(), 120.0f, 1e-3f);

    door->Close();
    EXPECT_EQ(door->GetState(), Door::State::CLOSING);
    frames = SwingFrames();
    EXPECT_GE(frames, FEWEST_SWING_FRAMES);
    EXPECT_LE(frames, MOST_SWING_FRAMES);
    EXPECT_TRUE(door->isClosed());
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    EXPECT_EQ(clips, (std::vector<DoorSound>{DoorSound::OPEN, DoorSound::CLOSE}));
}

TEST_F(DoorTest, ClosingWithoutAnimationOrSoundIsImmediate) {
    door->Open();
    SwingFrames();
    door->Close(false, false);
    EXPECT_TRUE(door->isClosed());
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
    EXPECT_EQ(clips, (std::vector<DoorSound>{DoorSound::OPEN}));
    door->Close(false, false);  // only an opened door closes
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f);
}

TEST_F(DoorTest, ADoorSwitchedOffMidSwingKeepsItsStateWhenItComesBack) {
    door->Open();
    app.RunFrame(DT);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(door->GetState(), Door::State::OPENING);
    EXPECT_EQ(SwingFrames(10), -1);  // the swing stopped with the switch-off
}

}  // namespace
}  // namespace game
