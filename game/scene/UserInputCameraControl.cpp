/*
 * Turns each frame's touches into camera movement, taps and input reports to the block world.
 * Update first sorts the touches, keeping at most two that are off the interface, then passes them
 * to the one-finger vertical drag or the two-finger zoom, pan and twist, and finally ends gestures
 * that no finger feeds any more. A Flags record made for the frame carries what happened from step
 * to step, while finger ids, previous positions and timers last between frames. Movement is
 * measured against the previous frame, so a new finger must first set a baseline.
 */
#include "game/scene/UserInputCameraControl.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/TouchInputHost.h"

namespace game {

namespace {
// Turns a drag, as a share of the screen height, into a step: 10 pixels on a height of 1000 give
// 0.5, and the 0.01 threshold is then 0.2 pixels.
constexpr float DRAG_SCALE = 50.0f;
constexpr float DRAG_THRESHOLD = 0.01f;
constexpr float PAN_SCALE = 1.5f;
// Applied to a difference of squared pixel distances: on a width of 1000, fingers going from 200
// to 300 pixels apart give (90000 - 40000) * 0.001 / 1000 + 1 = 1.05.
constexpr float PINCH_SCALE = 0.001f;
// A squared distance shrinking by more than a thousand screen widths in one frame would turn the
// pinch factor to zero or below and flip the zoom; the factor never goes below this.
constexpr float MIN_PINCH_FACTOR = 0.01f;
constexpr float TWIST_SCALE = 2.0f;
constexpr float RAD_TO_DEG = 57.29578f;
constexpr const char* FAST_BUILD_TAG = "FastBuild";

bool IsBeganOrEnded(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::BEGAN || phase == engine::TouchPhase::ENDED;
}
}  // namespace

void UserInputCameraControl::Start() {
    // A camera set beforehand is kept; if none is found either, `smooth` stays null and Update
    // leaves out the camera steps.
    if (!smooth && CameraForwardSmooth::main) {
        smooth = CameraForwardSmooth::main->GetGameObject().GetComponent<CameraForwardSmooth>();
    }
}

MeshController* UserInputCameraControl::Mesh() const { return mesh ? mesh : Controller::mesh; }

void UserInputCameraControl::Update() {
    Flags flags;
    ReadTouches(flags);
    // Asked at most once a frame, and not when one of the touches that began or ended was on the
    // bar.
    if (flags.touch && !flags.fastBuild && levels) levels->TryToChangeFastBuildIcons();
    bool pressing = !cameraInteractionsTouches_.empty();
    if (!pressing) {
        // With the ids forgotten, the next finger counts as new and sets its own baseline.
        fingersId_ = {NO_FINGER_ID, NO_FINGER_ID};
    } else if (userInputEnabled && smooth) {
        CameraTouches(flags);
    }
    // Runs after the touches because it reads this frame's flags, and also with no finger down, so
    // that released gestures can end.
    if (userInputEnabled && smooth) EndGestures(flags);
    if (MeshController* world = Mesh()) world->SetInput(pressing, flags.click || flags.gesture || flags.twoFingers);
}

void UserInputCameraControl::ReadTouches(Flags& flags) {
    cameraInteractionsTouches_.clear();
    for (const engine::Touch& touch : engine::Input::Touches()) {
        bool overUi = CheckTouchUi(touch);
        // A third finger is left out of the camera's touches but still counts as a tap and can
        // click below.
        if (!overUi && cameraInteractionsTouches_.size() < 2) cameraInteractionsTouches_.push_back(touch);
        if (!IsBeganOrEnded(touch.phase)) continue;
        if (touch.phase == engine::TouchPhase::BEGAN) {
            if (levels) levels->Tap();  // over the interface too: every touch counts for the challenge
            MeshController* world = Mesh();
            if (!overUi && world && world->CheckClickResults(touch)) flags.click = true;
        }
        flags.touch = true;
        if (CheckFastBuild(touch)) flags.fastBuild = true;
    }
}

bool UserInputCameraControl::CheckTouchUi(const engine::Touch& touch) const {
    if (!ui) return false;
    // A lifted or cancelled finger is looked up by its position, one still down by its id.
    if (touch.phase == engine::TouchPhase::ENDED || touch.phase == engine::TouchPhase::CANCELED) {
        return !ui->TagsAt(touch.position).empty();
    }
    return ui->IsPointerOverInterface(touch.fingerId);
}

bool UserInputCameraControl::CheckFastBuild(const engine::Touch& touch) const {
    if (!ui) return false;
    std::vector<std::string> tags = ui->TagsAt(touch.position);
    return std::find(tags.begin(), tags.end(), FAST_BUILD_TAG) != tags.end();
}

void UserInputCameraControl::CameraTouches(Flags& flags) {
    const engine::Touch& first = cameraInteractionsTouches_[0];
    // The phase is checked as well as the id, since a new touch can carry the id of an earlier
    // one.
    bool newFirst = first.fingerId != fingersId_[FIRST_FINGER] || first.phase == engine::TouchPhase::BEGAN;
    if (newFirst) {
        fingersId_[FIRST_FINGER] = first.fingerId;
        previousFirstFingerPosition_ = first.position;
    }
    if (twoFingersInput && cameraInteractionsTouches_.size() == 2) {
        TwoFingers(first, cameraInteractionsTouches_[1], newFirst, flags);
    } else {
        OneFinger(first, flags);
    }
}

void UserInputCameraControl::TwoFingers(const engine::Touch& first, const engine::Touch& second, bool newFirst,
                                        Flags& flags) {
    glm::vec2 p = first.position;
    glm::vec2 v = p - second.position;
    float d = glm::dot(v, v);
    glm::vec2 m = (p + second.position) / 2.0f;
    float angle = std::atan2(v.y, v.x) * RAD_TO_DEG;
    bool newSecond = second.fingerId != fingersId_[SECOND_FINGER] || second.phase == engine::TouchPhase::BEGAN;
    if (newFirst || newSecond) {
        // A finger went down or was replaced: only the baseline this frame, so nothing jumps.
        fingersId_[SECOND_FINGER] = second.fingerId;
        previousDistance_ = d;
        previousPosition_ = m;
    } else {
        float width = static_cast<float>(engine::Camera::ScreenSize().x);
        isScale_ = true;
        smooth->Scale(std::max((d - previousDistance_) * PINCH_SCALE / width + 1.0f, MIN_PINCH_FACTOR));
        previousDistance_ = d;
        timeToFinishScale_ = 1.0f;
        isTranslate_ = true;
        // Previous minus current, so the pan runs against the fingers: a midpoint 100 pixels
        // further right on a width of 1000 gives -0.15.
        smooth->Translate((previousPosition_ - m) / width * PAN_SCALE);
        previousPosition_ = m;
        isDragging_ = true;
        smooth->Rotate((angle - previousAngle_) * TWIST_SCALE);
        flags.gesture = true;
        flags.twoFingers = true;
    }
    // Stored on baseline frames too, so the first twist is measured from them.
    previousAngle_ = angle;
    if (first.phase == engine::TouchPhase::ENDED || second.phase == engine::TouchPhase::ENDED) {
        previousFirstFingerPosition_ = p;  // the finger that stays drags on without a jump
    }
}

void UserInputCameraControl::OneFinger(const engine::Touch& first, Flags& flags) {
    // Forgetting the second finger makes its return start from a new baseline in TwoFingers.
    fingersId_[SECOND_FINGER] = NO_FINGER_ID;
    glm::vec2 p = first.position;
    float height = static_cast<float>(engine::Camera::ScreenSize().y);
    float step = (p.y - previousFirstFingerPosition_.y) / height * DRAG_SCALE;
    if (std::abs(step) > DRAG_THRESHOLD) {
        timeToFinishDragging2_ = 1.0f;
        if (!isDragging2_) {
            isDragging2_ = true;  // the first moving frame only starts the drag
            step = 0.0f;
        }
        ApplyDrag(first, step, flags);
    } else if (isDragging2_) {
        // Only frames below the threshold count down; a real movement sets the full second again.
        timeToFinishDragging2_ -= engine::Time::DeltaTime();
        if (timeToFinishDragging2_ < 0.0f) {
            isDragging2_ = false;
            smooth->TurnUserInputY(false);  // a finger resting a second lets the camera glide back
        } else {
            ApplyDrag(first, step, flags);
        }
    }
    previousFirstFingerPosition_ = p;
}

void UserInputCameraControl::ApplyDrag(const engine::Touch& first, float step, Flags& flags) {
    if (first.phase == engine::TouchPhase::ENDED) {
        isDragging2_ = false;
        // The last step is still applied before vertical control is given back.
        smooth->ChangeY(step);
        smooth->TurnUserInputY(false);
    } else {
        smooth->ChangeY(step);
        smooth->TurnUserInputY(true);
        if (levels) levels->CheckDrowLevels();
    }
    // Update reports this to the world along with clicks, and EndGestures does not end a twist
    // while it is set.
    flags.gesture = true;
}

void UserInputCameraControl::EndGestures(const Flags& flags) {
    // Two cases end a gesture: it was running and this frame did not feed it, or the camera still
    // reports user input that no gesture here claims.
    if ((isTranslate_ && !flags.twoFingers) || (!isTranslate_ && smooth->isUserInputTranslation())) {
        isTranslate_ = false;
        smooth->TurnOffUserInputTranslation();
    }
    if ((isDragging_ && !flags.gesture) || (!isDragging_ && smooth->isUserInputRotation())) {
        isDragging_ = false;
        smooth->TurnOffUserInputRotation();
    }
    if ((isScale_ && !flags.twoFingers) || (!isScale_ && smooth->isUserInputScale())) {
        // Zoom lingers: each pinch frame sets the timer to 1 and it must fall below 0, so with
        // frames of 0.25 s it ends on the fifth.
        timeToFinishScale_ -= engine::Time::DeltaTime();
        if (timeToFinishScale_ < 0.0f) {
            isScale_ = false;
            smooth->TurnOffUserInputScale();
        }
    }
}

}  // namespace game
