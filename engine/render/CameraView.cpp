/*
 * Maps between world space and target pixels for one camera. World to screen runs through the view
 * matrix, the projection and the divide by w into the pixel viewport; the way back builds the ray
 * straight from the field of view or orthographic size, without inverting a matrix. Both take
 * their aspect from PixelViewport, so they undo each other only for the same target size.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 CameraView::ViewMatrix() const {
    // The inverse of the camera's placement; both frames are left-handed, so no axis flips.
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(placement);
}

glm::mat4 CameraView::ProjectionMatrix(float aspect) const {
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

// Rounds the edges, not the width, so viewports that share an edge meet without gap or overlap. On
// a target 101 wide, x 0 with width 0.5 covers 0 to 51, and x 0.5 with width 0.5 starts at 51 and
// is 50 wide.
ViewportRect CameraView::PixelViewport(int targetWidth, int targetHeight) const {
    ViewportRect rect;
    rect.x = int(std::lround(std::clamp(viewport.x, 0.0f, 1.0f) * targetWidth));
    rect.y = int(std::lround(std::clamp(viewport.y, 0.0f, 1.0f) * targetHeight));
    int right = int(std::lround(std::clamp(viewport.x + viewport.z, 0.0f, 1.0f) * targetWidth));
    int top = int(std::lround(std::clamp(viewport.y + viewport.w, 0.0f, 1.0f) * targetHeight));
    // At least one pixel, because callers divide by both sides.
    rect.width = std::max(right - rect.x, 1);
    rect.height = std::max(top - rect.y, 1);
    return rect;
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world, int targetWidth, int targetHeight) const {
    ViewportRect rect = PixelViewport(targetWidth, targetHeight);
    glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix(float(rect.width) / float(rect.height)) * eye;
    // w is the distance ahead; dividing by its size keeps points behind the camera mirrored
    // the way callers expect (they test z first).
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    glm::vec2 ndc(clip.x / w, clip.y / w);
    return {rect.x + (ndc.x * 0.5f + 0.5f) * rect.width, rect.y + (ndc.y * 0.5f + 0.5f) * rect.height, eye.z};
}

Ray CameraView::ScreenPointToRay(const glm::vec2& screen, int targetWidth, int targetHeight) const {
    ViewportRect rect = PixelViewport(targetWidth, targetHeight);
    float aspect = float(rect.width) / float(rect.height);
    glm::vec2 ndc((screen.x - rect.x) / rect.width * 2.0f - 1.0f, (screen.y - rect.y) / rect.height * 2.0f - 1.0f);
    Ray ray;
    if (orthographic) {
        // Rays are parallel here: the screen point shifts the origin across the near plane and the
        // direction stays the same.
        glm::vec3 offset(ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, nearClip);
        ray.origin = position + rotation * offset;
        ray.direction = Forward();
        return ray;
    }
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // One unit ahead, the view reaches tanHalf above and below the centre. At 90 degrees tanHalf
    // is 1, so the middle of the top edge gives (0, 1, 1), a ray 45 degrees up.
    glm::vec3 local(ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f);
    ray.direction = glm::normalize(rotation * local);
    // The dot product is the cosine of the angle off the view axis; dividing by it starts the ray
    // on the flat near plane. At 45 degrees with near 0.3 that is about 0.424 along the ray, which
    // is 0.3 ahead.
    ray.origin = position + ray.direction * (nearClip / glm::dot(ray.direction, Forward()));
    return ray;
}

glm::vec3 CameraView::Forward() const {
    return rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace engine
