#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace game {

class MeshController;

// The orbit camera of the main camera: it looks down at 51 degrees on a look-at point from 60
// units, follows every spawned block in x and z, rests at height 2 (so when a finished floor moves
// down with ChangeY it glides back up, and the view rises a floor), and widens its field of view
// with the build rate, holding and the floor's height. In scroll mode the player steers it. Every
// value follows its target by a critically damped spring, late in the frame.
class CameraForwardSmooth : public engine::Cloneable<CameraForwardSmooth> {
public:
    static constexpr float DEFAULT_CAMERA_DISTANCE = 60.0f;
    static constexpr float REST_HEIGHT = 2.0f;
    static constexpr float DEFAULT_YAW = 45.0f;
    static constexpr float PITCH = 51.0f;
    static constexpr float TAP_FIELD_OF_VIEW = 45.0f;

    // The main camera, set when the orbit camera wakes.
    static inline engine::Camera* main = nullptr;

    glm::vec3 target{14.0f, REST_HEIGHT, 14.0f};
    glm::vec3 smoothTarget{14.0f, REST_HEIGHT, 14.0f};
    glm::vec3 targetVelocity{0.0f};
    float smoothTime = 1.0f;
    float ySmoothTime = 1.0f;
    float userInputSmoothTime = 0.05f;
    glm::vec3 cameraOffset{0.0f};
    glm::vec3 axis{14.0f, 0.0f, 14.0f};
    bool IsRotation = false;  // the current floor's outer walls are going up
    float smoothFieldOfView = 50.0f;
    float fieldOfViewVelocity = 0.0f;
    float targetRotationY = DEFAULT_YAW;
    float smoothRotationX = PITCH;
    float smoothRotationY = DEFAULT_YAW;
    float smoothRotationYVelocity = 0.0f;
    float targetCameraDistance = DEFAULT_CAMERA_DISTANCE;
    float smoothCameraDistance = DEFAULT_CAMERA_DISTANCE;
    float smoothCameraDistanceVelocity = 0.0f;
    glm::vec2 targetMinBounds{0.0f, 0.0f};
    glm::vec2 targetMaxBounds{30.0f, 30.0f};
    bool autoRotate = false;  // orbit while the outer walls go up; off unless a scene turns it on
    bool manual = false;      // another part drives the camera; the update does nothing
    const MeshController* blocks = nullptr;  // read for the field of view; Controller::mesh if unset

    bool isUserInputRotation() const { return userRotation_; }
    bool isUserInputTranslation() const { return userTranslation_; }
    bool isUserInputScale() const { return userScale_; }
    bool IsUserInput() const { return isUserInput_; }

    // Follows a spawned block's x and z (not in scroll mode, not while panning) and, unless
    // pinching, goes back to the default distance.
    void SetTarget(const glm::vec3& position);
    // Centre of the current floor and the pan bounds around it.
    void SetAxis(const glm::ivec3& center, const glm::ivec3& size);
    // Outer-wall progress 0..1: with autoRotate, one turn around the floor while the walls go up.
    void SetOuterWalls(float progress);
    // Lowers the camera and its smoothed look-at height at once; the target stays, so it glides back.
    void ChangeY(float offset);
    // Dragged: keep the height reached (true) or glide back to the resting height (false).
    void TurnUserInputY(bool enabled);
    // How far a drag has moved the camera from its resting height.
    float TargetYDelta() const { return target.y - REST_HEIGHT; }
    // Puts the camera, its smoothed and its target height at y + 2 at once.
    void SetY(float y);
    // Scroll mode on or off: build targets ignored, quick height, distance 90; off restores.
    void SetScrollModeInput(bool enabled);
    // Pinch: distance = current distance / scale, within [30, 100].
    void Scale(float scale);
    // Pan by a screen-relative translation, turned by the yaw and kept within the bounds.
    void Translate(const glm::vec2& translation);
    // Twist: yaw = current yaw + delta.
    void Rotate(float delta);
    void TurnOffUserInputRotation() { userRotation_ = false; }
    void TurnOffUserInputTranslation() { userTranslation_ = false; }
    void TurnOffUserInputScale() { userScale_ = false; }
    void SetSmoothTime(float time) { ySmoothTime = time; }
    void TurnManualInput(bool enabled) { manual = enabled; }
    void SetDefaultTargetRotation() { targetRotationY = DEFAULT_YAW; }

    // The field of view the camera eases toward now.
    float TargetFieldOfView() const;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    const MeshController* Blocks() const;
    void Place();

    engine::Camera* lens_ = nullptr;  // the camera on the same object, if any
    bool userRotation_ = false;
    bool userTranslation_ = false;
    bool userScale_ = false;
    bool isUserInput_ = false;
};

}  // namespace game
