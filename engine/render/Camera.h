#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

// A camera on a scene object: it looks along the object's +z from its world position.
// Cameras draw in ascending `depth`; one with a target texture draws into it instead of the
// screen. Screen points are pixels with y up from the bottom edge.
class Camera : public Cloneable<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::SOLID_COLOR;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport: x, y, width, height
    uint32_t cullingMask = 0xFFFFFFFFu;      // bit n: objects on layer n are drawn
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;
    std::shared_ptr<Material> postEffect;  // one full-screen pass over the picture, or nullptr

    // Everything the renderer needs of this camera now.
    CameraView View() const;
    // Size in pixels of what the camera draws into: its target texture, else the screen.
    glm::ivec2 TargetSize() const;
    // A world point in screen pixels; z is the distance ahead of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the camera through a screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    // The enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* Main();
    // The size of the screen in pixels, kept by the frame loop (540 x 960 until it is told).
    static glm::ivec2 ScreenSize();
    static void SetScreenSize(int width, int height);
};

}  // namespace engine
