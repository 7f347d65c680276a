/*
 * Drives the camera control with scripted touches, frame by frame, and checks who reacts: the
 * interface host, the block mesh or the camera. The fixture wires a real camera, mesh and input
 * component to fakes, and each Frame call queues touches and then runs the application once, so
 * timing is counted in frames of 1/60 second. Outside scroll mode a finger on the scene means a
 * hold; after ScrollMode one finger drags the view and two fingers change its distance. Tests that
 * compare positions read the camera between frames, because its smoothed target keeps moving while
 * no finger pulls it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/construction/MeshController.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/TouchInputHost.h"
#include "game/scene/UserInputCameraControl.h"
#include "tests/support/FakeBlockStream.h"
#include "tests/support/FakeBlockWorldHost.h"

namespace game {
namespace {

using engine::Touch;
using engine::TouchPhase;
// Durations in these tests follow from this step: 60 frames make one second, so 50 frames are
// about 0.83 seconds and 70 about 1.17.
constexpr double DT = 1.0 / 60.0;

class RecordingTouchHost : public TouchInputHost {
public:
    int taps = 0, iconRefreshes = 0, drags = 0;
    void Tap() override { ++taps; }
    void TryToChangeFastBuildIcons() override { ++iconRefreshes; }
    void CheckDrowLevels() override { ++drags; }
};

// An interface of two areas along the bottom of the screen: a plain button and the fast-build bar.
class TwoButtons : public InterfaceHits {
public:
    // Finds the finger among the touches of the current frame and asks TagsAt about its position,
    // so both answers come from the same layout. A finger that is not down counts as being off the
    // interface.
    bool IsPointerOverInterface(int fingerId) const override {
        for (const Touch& touch : engine::Input::Touches()) {
            if (touch.fingerId == fingerId) return !TagsAt(touch.position).empty();
        }
        return false;
    }
    // An empty list means the scene. The strip up to y 100 is all interface, split at x 200 into
    // the plain button on the left and the bar on the right.
    std::vector<std::string> TagsAt(glm::vec2 p) const override {
        if (p.y > 100) return {};
        if (p.x < 200) return {"Untagged"};
        return {"FastBuild"};
    }
};

// With the layout above, (50, 50) falls on the plain button and (300, 50) on the fast-build bar,
// while y 500 is well above the strip and so hits the scene.
const glm::vec2 BUTTON{50, 50};
const glm::vec2 FAST_BUILD{300, 50};
const glm::vec2 SCENE{270, 500};

Touch At(int finger, TouchPhase phase, glm::vec2 position) { return Touch{finger, phase, position, glm::vec2(0)}; }

class UserInputCameraControlTest : public ::testing::Test {
protected:
    UserInputCameraControlTest() : app(scene) {
        engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<CameraForwardSmooth>();
        engine::GameObject* world = scene.CreateObject("World");
        // The object stays inactive while its component is added and wired, so that the component
        // is first active with its stream, host and camera already set. The levels object below is
        // built the same way.
        world->SetActive(false);
        mesh = world->AddComponent<MeshController>();
        mesh->sequence = &stream;
        mesh->levels = &blocksHost;
        mesh->cameraSmooth = camera;
        world->SetActive(true);
        engine::GameObject* levelsObject = scene.CreateObject("Levels");
        levelsObject->SetActive(false);
        input = levelsObject->AddComponent<UserInputCameraControl>();
        input->levels = &host;
        input->mesh = mesh;
        input->ui = &buttons;
        levelsObject->SetActive(true);
        // The blocks have to be in the stream before the first frame, which is when the components
        // start.
        for (int i = 0; i < 200; ++i) stream.blocks.push_back(BlockInfo(std::make_shared<MeshBlock>(), BlockType{}, "b", false));
        app.RunFrame(DT);  // starts everything
    }
    // One frame in which exactly these touches are down.
    void Frame(std::initializer_list<Touch> touches) {
        // The queued touches are consumed by the one frame that follows; an empty list therefore
        // plays a frame with no finger down.
        for (const Touch& touch : touches) engine::Input::QueueTouch(touch);
        app.RunFrame(DT);
    }
    void ScrollMode() {
        // Scroll mode is known to three objects, the input component, the camera and the block
        // host, so a test has to switch them together.
        input->userInputEnabled = true;
        camera->SetScrollModeInput(true);
        blocksHost.scrollMode = true;
    }

    engine::Scene scene;
    engine::Application app;
    FakeBlockStream stream;
    FakeBlockWorldHost blocksHost;
    RecordingTouchHost host;
    TwoButtons buttons;
    CameraForwardSmooth* camera;
    MeshController* mesh;
    UserInputCameraControl* input;
};

TEST_F(UserInputCameraControlTest, TouchOnAButtonTapsButNeitherHoldsNorHitsTheWorld) {
    int worldTaps = 0;
    // The increment counts the call, and the comparison turns it into the true that tells the mesh
    // the tap was taken.
    mesh->onTapTarget = [&worldTaps](engine::GameObject&, TapTargetKind) { return ++worldTaps > 0; };
    Frame({At(0, TouchPhase::BEGAN, BUTTON)});
    Frame({At(0, TouchPhase::STATIONARY, BUTTON)});
    EXPECT_EQ(host.taps, 1);
    EXPECT_FALSE(mesh->isHold);
    EXPECT_EQ(worldTaps, 0);
    EXPECT_EQ(host.iconRefreshes, 1);  // a plain button is not the fast-build bar
}

TEST_F(UserInputCameraControlTest, FastBuildIconsRefreshOnceAFrameAndNeverForTheBarItself) {
    struct Case {
        std::vector<Touch> touches;
        int refreshes;
    };
    // The first case has three touches that each could refresh, yet expects one. In the third, a
    // single finger on the bar suppresses the refresh that the scene touch would have caused, and
    // the last shows that moving alone causes none.
    const Case cases[] = {
        {{At(0, TouchPhase::BEGAN, SCENE), At(1, TouchPhase::BEGAN, SCENE + glm::vec2(50, 0)),
          At(2, TouchPhase::ENDED, BUTTON)},
         1},
        {{At(0, TouchPhase::BEGAN, FAST_BUILD)}, 0},
        {{At(0, TouchPhase::BEGAN, SCENE), At(1, TouchPhase::ENDED, FAST_BUILD)}, 0},
        {{At(0, TouchPhase::MOVED, SCENE)}, 0},
    };
    for (const Case& c : cases) {
        host.iconRefreshes = 0;
        for (const Touch& touch : c.touches) engine::Input::QueueTouch(touch);
        app.RunFrame(DT);
        EXPECT_EQ(host.iconRefreshes, c.refreshes) << c.touches.size();
        // Clears the touches of this case, so that fingers left down do not count in the next one.
        engine::Input::Reset();
    }
}

TEST_F(UserInputCameraControlTest, OutsideScrollModeAFingerHoldsAndTheCameraStaysPut) {
    Frame({At(0, TouchPhase::BEGAN, SCENE)});
    app.RunFrames(30, DT);
    glm::vec3 target = camera->target;
    float distance = camera->targetCameraDistance;
    // The finger travels 13 pixels across and 29 up per frame, 260 by 580 in all, which would be a
    // clear drag in scroll mode; here neither height nor distance may change at all.
    for (int i = 1; i <= 20; ++i) Frame({At(0, TouchPhase::MOVED, SCENE + glm::vec2(i * 13, i * 29))});
    EXPECT_TRUE(mesh->isHold);
    EXPECT_EQ(camera->target.y, target.y);
    EXPECT_EQ(camera->targetCameraDistance, distance);
    EXPECT_EQ(host.drags, 0);
    Frame({});  // no finger: the hold ends
    EXPECT_FALSE(mesh->isHold);
}

TEST_F(UserInputCameraControlTest, DragStartsOnItsFirstMovingFrameAndGlidesBackASecondAfterStopping) {
    ScrollMode();
    Frame({At(0, TouchPhase::BEGAN, SCENE)});
    float y0 = camera->smoothTarget.y;
    Frame({At(0, TouchPhase::MOVED, SCENE + glm::vec2(0, 96))});  // only starts the drag
    EXPECT_TRUE(input->IsDragging2());
    EXPECT_NEAR(camera->smoothTarget.y, y0, 0.2f);
    // Read again because the frame that starts the drag may still shift the view slightly; the
    // 5-unit step is measured from here.
    float y1 = camera->smoothTarget.y;
    Frame({At(0, TouchPhase::MOVED, SCENE + glm::vec2(0, 192))});
    // 96 pixels of a 960-pixel screen, times 50: the view moves 5 units at once and stays there.
    EXPECT_NEAR(camera->smoothTarget.y, y1 - 5.0f, 0.01f);
    EXPECT_NEAR(camera->target.y, camera->smoothTarget.y, 0.01f);
    EXPECT_GE(host.drags, 2);
    // A resting finger does not end the drag at once. These 50 frames last 0.83 seconds, and the
    // 20 after them bring the pause to 1.17, past the one-second limit.
    for (int i = 0; i < 50; ++i) Frame({At(0, TouchPhase::STATIONARY, SCENE + glm::vec2(0, 192))});
    EXPECT_TRUE(input->IsDragging2());  // still within its second
    for (int i = 0; i < 20; ++i) Frame({At(0, TouchPhase::STATIONARY, SCENE + glm::vec2(0, 192))});
    EXPECT_FALSE(input->IsDragging2());
    EXPECT_EQ(camera->target.y, 2.0f);  // gliding back to the resting height
}

TEST_F(UserInputCameraControlTest, LiftingTheFingerEndsTheDragWithThatFramesStep) {
    ScrollMode();
    Frame({At(0, TouchPhase::BEGAN, SCENE)});
    Frame({At(0, TouchPhase::MOVED, SCENE + glm::vec2(0, 96))});
    Frame({At(0, TouchPhase::MOVED, SCENE + glm::vec2(0, 192))});
    float before = camera->smoothTarget.y;
    Frame({At(0, TouchPhase::ENDED, SCENE + glm::vec2(0, 288))});
    EXPECT_FALSE(input->IsDragging2());
    // The target jumps to the resting height as soon as the drag ends, while the smoothed target
    // only starts on its way there, so the last step still shows in it.
    EXPECT_EQ(camera->target.y, 2.0f);
    EXPECT_LT(camera->smoothTarget.y, before - 4.0f);  // the 5-unit step, less a frame of glide
}

TEST_F(UserInputCameraControlTest, SecondFingerSetsABaselineThenPinchesAndLiftingOneDragsOnWithoutAJump) {
    ScrollMode();
    const glm::vec2 up(0, 96);
    Frame({At(0, TouchPhase::BEGAN, SCENE)});
    Frame({At(0, TouchPhase::MOVED, SCENE + up)});
    Frame({At(0, TouchPhase::MOVED, SCENE + 2.0f * up)});  // a drag is under way
    // The first finger now rests at (270, 692) and the second lands at (370, 500), about 216
    // pixels apart. That distance is what the next frame is compared with.
    glm::vec2 other = SCENE + glm::vec2(100, 0);
    Frame({At(0, TouchPhase::STATIONARY, SCENE + 2.0f * up), At(1, TouchPhase::BEGAN, other)});
    EXPECT_FALSE(camera->isUserInputScale());  // the baseline frame applies nothing
    EXPECT_EQ(camera->targetCameraDistance, 90.0f);
    // Both fingers move apart, the first one also upward.
    glm::vec2 first = SCENE + 4.0f * up - glm::vec2(50, 0);
    // The fingers end at (220, 884) and (420, 500), about 433 pixels apart, twice the baseline.
    // The first one also rose 192 pixels, which as a drag would be 192 / 960 * 50 = 10 units; that
    // is the jump ruled out below.
    Frame({At(0, TouchPhase::MOVED, first), At(1, TouchPhase::MOVED, other + glm::vec2(50, 0))});
    EXPECT_TRUE(camera->isUserInputScale());
    EXPECT_LT(camera->targetCameraDistance, 90.0f);  // fingers apart: closer
    // The second finger lifts; the first carries on alone from where it is, not from where the
    // drag last saw it (which would jump the view by 10 units).
    Frame({At(0, TouchPhase::STATIONARY, first), At(1, TouchPhase::ENDED, other + glm::vec2(50, 0))});
    float y = camera->smoothTarget.y;
    Frame({At(0, TouchPhase::STATIONARY, first)});
    EXPECT_NEAR(camera->smoothTarget.y, y, 0.2f);
    // The pinch ends a second after its last frame.
    for (int i = 0; i < 70; ++i) Frame({At(0, TouchPhase::STATIONARY, first)});
    EXPECT_FALSE(camera->isUserInputScale());
    EXPECT_FALSE(input->IsScale());
}

TEST_F(UserInputCameraControlTest, HugePinchInOneFrameZoomsOutInsteadOfFlipping) {
    ScrollMode();
    // The fingers start about 932 pixels apart and are 1 pixel apart a frame later, so the change
    // is far larger than a hand could make. The distance must end at exactly 100, farther out than
    // the 90 the pinch test starts from.
    Frame({At(0, TouchPhase::BEGAN, glm::vec2(0, 200)), At(1, TouchPhase::BEGAN, glm::vec2(540, 960))});
    Frame({At(0, TouchPhase::MOVED, glm::vec2(270, 580)), At(1, TouchPhase::MOVED, glm::vec2(271, 580))});
    EXPECT_EQ(camera->targetCameraDistance, 100.0f);
}

TEST_F(UserInputCameraControlTest, ThirdFingerStillHoldsAndNoFingerReleases) {
    Frame({At(0, TouchPhase::BEGAN, SCENE), At(1, TouchPhase::BEGAN, SCENE + glm::vec2(40, 0)),
           At(2, TouchPhase::BEGAN, SCENE + glm::vec2(80, 0))});
    EXPECT_TRUE(mesh->isHold);
    EXPECT_EQ(host.taps, 3);
    // Fingers 0 and 1 vanish without an ENDED phase. The hold goes on because a finger is still
    // down, even though it is not the one that came first.
    Frame({At(2, TouchPhase::STATIONARY, SCENE + glm::vec2(80, 0))});
    EXPECT_TRUE(mesh->isHold);
    Frame({});
    EXPECT_FALSE(mesh->isHold);
}

}  // namespace
}  // namespace game
