/*
 * Keeps a set of targets (look-at point, yaw, distance, field of view) apart from smoothed values
 * that chase them. The setters mostly write targets, LateUpdate eases the smoothed values, and
 * Place rebuilds the camera's position from those, so a position written to the transform alone
 * lasts only until the next update. The gesture flags set by Scale, Translate and Rotate hold off
 * the automatic targets and select the short smoothing time until they are turned off.
 */
#include "game/scene/CameraForwardSmooth.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"

namespace game {

namespace {
constexpr float SCROLL_DISTANCE = 90.0f;
constexpr float MIN_DISTANCE = 30.0f;
constexpr float MAX_DISTANCE = 100.0f;
constexpr float SCROLL_Y_SMOOTH_TIME = 0.1f;
}  // namespace

void CameraForwardSmooth::Awake() {
    lens_ = GetComponent<engine::Camera>();
    if (lens_) main = lens_;
}

void CameraForwardSmooth::OnDestroy() {
    // Another camera may have taken over main since Awake; it is then left in place.
    if (lens_ && main == lens_) main = nullptr;
}

const MeshController* CameraForwardSmooth::Blocks() const { return blocks ? blocks : Controller::mesh; }

void CameraForwardSmooth::SetTarget(const glm::vec3& position) {
    if (isUserInput_) return;
    if (!userTranslation_) {
        target.x = position.x;
        target.z = position.z;
    }
    if (!userScale_) targetCameraDistance = DEFAULT_CAMERA_DISTANCE;
}

void CameraForwardSmooth::SetAxis(const glm::ivec3& center, const glm::ivec3& size) {
    axis = glm::vec3(center);
    // The bounds reach a full size to either side, so centre 14 and size 10 give 4 to 24. Their y
    // component holds world z.
    targetMinBounds = glm::vec2(center.x - size.x, center.z - size.z);
    targetMaxBounds = glm::vec2(center.x + size.x, center.z + size.z);
}

void CameraForwardSmooth::SetOuterWalls(float progress) {
    // Progress 0.25 gives 0.25 * 360 + 45 = 135 degrees; progress 1 gives 405, the same heading as
    // the start.
    if (autoRotate && !userRotation_) targetRotationY = progress * 360.0f + DEFAULT_YAW;
}

void CameraForwardSmooth::ChangeY(float offset) {
    auto& transform = GetTransform();
    transform.SetPosition(transform.Position() - glm::vec3(0.0f, offset, 0.0f));
    // Place derives the position from smoothTarget, so without this line the next update would put
    // the camera back up.
    smoothTarget.y -= offset;
}

void CameraForwardSmooth::TurnUserInputY(bool enabled) { target.y = enabled ? smoothTarget.y : REST_HEIGHT; }

void CameraForwardSmooth::SetY(float y) {
    auto& transform = GetTransform();
    glm::vec3 position = transform.Position();
    transform.SetPosition(glm::vec3(position.x, y + REST_HEIGHT, position.z));
    smoothTarget.y = y + REST_HEIGHT;
    target.y = y + REST_HEIGHT;
}

void CameraForwardSmooth::SetScrollModeInput(bool enabled) {
    isUserInput_ = enabled;
    if (enabled) {
        ySmoothTime = SCROLL_Y_SMOOTH_TIME;
        targetCameraDistance = SCROLL_DISTANCE;
    } else {
        // Leaving scroll mode resets yaw, height smoothing and distance, but neither the look-at
        // target nor the gesture flags, which have their own methods.
        targetRotationY = DEFAULT_YAW;
        ySmoothTime = 1.0f;
        targetCameraDistance = DEFAULT_CAMERA_DISTANCE;
    }
}

void CameraForwardSmooth::Scale(float scale) {
    userScale_ = true;
    // Relative to the distance now shown, not to the target: from 60, a scale of 1.5 gives 40, and
    // 0.5 gives 120, cut to 100.
    targetCameraDistance = std::clamp(smoothCameraDistance / scale, MIN_DISTANCE, MAX_DISTANCE);
}

void CameraForwardSmooth::Translate(const glm::vec2& translation) {
    // The first pan starts from the point on screen; adding to a target the view has not reached
    // yet would make the view drift off by the remaining distance.
    if (!userTranslation_) {
        userTranslation_ = true;
        target.x = smoothTarget.x;
        target.z = smoothTarget.z;
    }
    float d = smoothCameraDistance;
    // Pans grow with distance so a drag feels alike at each zoom: 0.1 at distance 60 moves 0.1 *
    // 60 / 4 = 1.5 units.
    glm::vec3 step(translation.x * d / 4.0f, 0.0f, translation.y * d / 4.0f);
    glm::vec3 yaw = engine::Rotation::ToEuler(GetTransform().Rotation());
    // Only the yaw is applied; including the pitch would tilt the step out of the horizontal
    // plane.
    step = engine::Rotation::Rotate(engine::Rotation::FromEuler(0.0f, yaw.y, 0.0f), step);
    target += step;
    target.x = std::clamp(target.x, targetMinBounds.x, targetMaxBounds.x);
    target.z = std::clamp(target.z, targetMinBounds.y, targetMaxBounds.y);
}

void CameraForwardSmooth::Rotate(float delta) {
    userRotation_ = true;
    targetRotationY = engine::Rotation::ToEuler(GetTransform().Rotation()).y + delta;
}

float CameraForwardSmooth::TargetFieldOfView() const {
    const MeshController* mesh = Blocks();
    // With no mesh the current value is its own target, so the view settles where it is.
    if (!mesh) return smoothFieldOfView;
    if (mesh->mode == GameMode::TAP) return TAP_FIELD_OF_VIEW;
    float speed = static_cast<float>(std::min(70, mesh->blocksSpeed));
    float hold = mesh->isHold ? 2.0f * static_cast<float>(mesh->blocksPerClick) : 1.0f;
    float tallness = 10.0f * static_cast<float>(std::max(mesh->CurrentFloorHeight() - 10, 0));
    // For a speed of 35, no hold and a floor height of 13 this is (70 + 1 + 30) / 6 + 28, about
    // 44.8.
    return (2.0f * speed + hold + tallness) / 6.0f + 28.0f;
}

void CameraForwardSmooth::LateUpdate() {
    if (manual) return;
    using engine::Mathf;
    float dt = engine::Time::DeltaTime();
    // Written each frame before the smoothing, so during the orbit the floor's centre overrides
    // what SetTarget stored, unless the player is panning.
    if (autoRotate && IsRotation && !userTranslation_) {
        target.x = axis.x;
        target.z = axis.z;
    }
    smoothTarget.y = Mathf::SmoothDamp(smoothTarget.y, target.y, targetVelocity.y, ySmoothTime, dt);
    float planeTime = userTranslation_ ? userInputSmoothTime : smoothTime;
    smoothTarget.x = Mathf::SmoothDamp(smoothTarget.x, target.x, targetVelocity.x, planeTime, dt);
    smoothTarget.z = Mathf::SmoothDamp(smoothTarget.z, target.z, targetVelocity.z, planeTime, dt);
    float yawTime = userRotation_ ? userInputSmoothTime : smoothTime;
    smoothRotationY = Mathf::SmoothDampAngle(smoothRotationY, targetRotationY, smoothRotationYVelocity, yawTime,
                                             Mathf::INFINITY_F, dt);
    float distanceTime = userScale_ ? userInputSmoothTime : smoothTime;
    smoothCameraDistance = Mathf::SmoothDamp(smoothCameraDistance, targetCameraDistance,
                                             smoothCameraDistanceVelocity, distanceTime, dt);
    Place();
    smoothFieldOfView = Mathf::SmoothDamp(smoothFieldOfView, TargetFieldOfView(), fieldOfViewVelocity, smoothTime, dt);
    if (lens_) lens_->fieldOfView = smoothFieldOfView;
}

void CameraForwardSmooth::Place() {
    glm::quat turn = engine::Rotation::FromEuler(smoothRotationX, smoothRotationY, 0.0f);
    glm::vec3 forward = glm::normalize(engine::Rotation::Rotate(turn, glm::vec3(0.0f, 0.0f, 1.0f)));
    // Backing off along the view direction keeps the look-at point centred: at 60 units and 51
    // degrees the camera is about 46.6 above it and 37.8 away horizontally.
    cameraOffset = forward * -smoothCameraDistance;
    auto& transform = GetTransform();
    transform.SetPosition(smoothTarget + cameraOffset);
    transform.LookAt(smoothTarget);
}

}  // namespace game
