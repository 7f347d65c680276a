#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Input.h"

namespace game {

class CameraForwardSmooth;
class InterfaceHits;
class MeshController;
class TouchInputHost;

// Turns the touches of each frame into what the game acts on: every touch that begins is a tap;
// one that begins off the interface may hit a world object; beginning or ending a touch off the
// fast-build bar refreshes the fast-build buttons; fingers off the interface hold (building
// faster); and in scroll mode they drag, pinch, pan and twist the camera.
class UserInputCameraControl : public engine::Cloneable<UserInputCameraControl> {
public:
    static constexpr int FIRST_FINGER = 0;
    static constexpr int SECOND_FINGER = 1;
    static constexpr int NO_FINGER_ID = -2;

    bool userInputEnabled = false;  // camera gestures on (scroll mode)
    bool twoFingersInput = true;
    // Collaborators set by the scene; each lives for the whole run.
    TouchInputHost* levels = nullptr;
    MeshController* mesh = nullptr;          // Controller::mesh when unset
    CameraForwardSmooth* smooth = nullptr;   // the main camera's, taken at start when unset
    const InterfaceHits* ui = nullptr;       // no interface: every touch is on the scene

    void Start() override;
    void Update() override;

    bool IsDragging2() const { return isDragging2_; }
    bool IsScale() const { return isScale_; }

private:
    struct Flags {
        bool click = false;
        bool touch = false;
        bool fastBuild = false;
        bool gesture = false;
        bool twoFingers = false;
    };

    void ReadTouches(Flags& flags);
    bool CheckTouchUi(const engine::Touch& touch) const;
    bool CheckFastBuild(const engine::Touch& touch) const;
    void CameraTouches(Flags& flags);
    void TwoFingers(const engine::Touch& first, const engine::Touch& second, bool newFirst, Flags& flags);
    void OneFinger(const engine::Touch& first, Flags& flags);
    void ApplyDrag(const engine::Touch& first, float step, Flags& flags);
    void EndGestures(const Flags& flags);
    MeshController* Mesh() const;

    std::vector<engine::Touch> cameraInteractionsTouches_;
    std::array<int, 2> fingersId_{NO_FINGER_ID, NO_FINGER_ID};
    glm::vec2 previousFirstFingerPosition_{0.0f};
    float previousDistance_ = 0.0f;
    glm::vec2 previousPosition_{0.0f};
    float previousAngle_ = 0.0f;
    bool isDragging_ = false;
    bool isDragging2_ = false;
    float timeToFinishDragging2_ = -1.0f;
    bool isScale_ = false;
    float timeToFinishScale_ = -1.0f;
    bool isTranslate_ = false;
};

}  // namespace game
