#pragma once

#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"

namespace engine {

class Material;
class RenderTexture;

// What a camera clears before it draws.
enum class ClearFlags {
    SOLID_COLOR,  // colour and depth, to the background colour
    DEPTH,        // depth only: draws over what earlier cameras left
    NOTHING,
};

// A line from a point along a unit direction.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A rectangle in pixels, x and y from the bottom-left corner.
struct ViewportRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Everything a renderer needs of one camera for one frame. The world is left-handed (x right,
// y up, z forward) and the camera looks along its +z. Screen points are in pixels of the
// camera's target with y up from the bottom edge.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;  // parallel projection (interface and map cameras)
    float orthographicSize = 5.0f;  // half the view's height in world units, when orthographic
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    ClearFlags clearFlags = ClearFlags::SOLID_COLOR;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // normalised x, y, width, height of the target
    uint32_t cullingMask = 0xFFFFFFFFu;          // bit n set: objects on layer n are drawn
    std::shared_ptr<RenderTexture> targetTexture;  // nullptr: the screen
    std::shared_ptr<Material> postEffect;          // drawn over the whole picture once, or nullptr

    // World to camera space (camera space is left-handed too: +z ahead).
    glm::mat4 ViewMatrix() const;
    // Camera space to clip space for a width / height ratio; depth -1 at near, 1 at far.
    glm::mat4 ProjectionMatrix(float aspect) const;
    // The viewport in pixels of a target of the given size.
    ViewportRect PixelViewport(int targetWidth, int targetHeight) const;
    // A world point in screen pixels (y up) of a target of the given size; z is the distance
    // ahead of the camera, negative behind it.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, int targetWidth, int targetHeight) const;
    // The ray from the camera through a screen point (pixels, y up).
    Ray ScreenPointToRay(const glm::vec2& screen, int targetWidth, int targetHeight) const;
    glm::vec3 Forward() const;
};

}  // namespace engine
