#include "game/scene/HopMotion.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Mathf.h"
#include "engine/render/CameraView.h"

namespace game {

namespace {
constexpr float HOP_SPEED = 5.0f;
// Deliberately 3.14, not pi: a hop's end lands a little past its share, and the clamp absorbs it.
constexpr float HALF_TURN = 3.14f;
}  // namespace

void HopMotion::Begin(const glm::vec3& from, const glm::vec3& to, float rise) {
    start = from;
    target = to;
    glm::vec3 way = from - to;
    ampl = glm::dot(way, way) / 100.0f + rise;
    offset = FIRST_SHARE;
    cc = 0.0f;
    time = 0.0f;
    count = 1;
    h = 0.0f;
    progress = 0.0f;
}

glm::vec3 HopMotion::Advance(float dt) {
    time += dt;
    float angle = HOP_SPEED * time * static_cast<float>(count);
    float a = std::sin(angle) * ampl;
    progress = angle / HALF_TURN * offset + cc;
    if (a < 0.0f) {
        time = 0.0f;
        ampl *= 0.25f;
        offset *= 0.25f;
        cc = progress;
        ++count;
        a = 0.0f;
    }
    h = a;
    using engine::Mathf;
    return glm::vec3(Mathf::Lerp(start.x, target.x, progress), target.y + a + LIFT,
                     Mathf::Lerp(start.z, target.z, progress));
}

bool HopMotion::LinePlaneIntersection(glm::vec3& intersection, const glm::vec3& linePoint,
                                      const glm::vec3& lineVector, const glm::vec3& planeNormal,
                                      const glm::vec3& planePoint) {
    intersection = glm::vec3(0.0f);
    float d = glm::dot(lineVector, planeNormal);
    if (d == 0.0f) return false;
    // The line's parameter at the plane, along the vector as given (not normalised), so the point
    // is right for a vector of any length.
    intersection = linePoint + lineVector * (glm::dot(planePoint - linePoint, planeNormal) / d);
    return true;
}

glm::vec3 HopMotion::FlightEnd(const engine::Ray& ray, const glm::vec3& position) {
    glm::vec3 end;
    LinePlaneIntersection(end, ray.origin, ray.direction, -ray.direction, position);
    return end;
}

}  // namespace game
