#pragma once

#include <glm/vec3.hpp>

namespace engine {
struct Ray;
}

namespace game {

// The three hops shared by coins and resource pickups: hop k covers 16/21, 4/21 and 1/21 of the way
// to the landing point, each a quarter as high as the one before, and lasts pi / (5 k) seconds.
class HopMotion {
public:
    static constexpr float FIRST_SHARE = 0.7619048f;  // 16/21 = 1 / (1 + 1/4 + 1/16)
    static constexpr float LIFT = 0.4f;               // tokens float this high over their point

    // Starts the hops from `start` to `target`; the first is |start - target|^2 / 100 + rise high.
    void Begin(const glm::vec3& start, const glm::vec3& target, float rise = 4.0f);
    // One frame of hopping; returns the position (lifted by LIFT).
    glm::vec3 Advance(float dt);
    // True once the third hop has ended.
    bool Done() const { return count > 3; }

    // Where the line meets the plane; false, and the origin, when they are parallel.
    static bool LinePlaneIntersection(glm::vec3& intersection, const glm::vec3& linePoint,
                                      const glm::vec3& lineVector, const glm::vec3& planeNormal,
                                      const glm::vec3& planePoint);
    // The point of a counter's ray at the depth of `position`: the ray's point nearest to it.
    static glm::vec3 FlightEnd(const engine::Ray& ray, const glm::vec3& position);

    glm::vec3 start{0.0f};
    glm::vec3 target{0.0f};
    float ampl = 4.0f;
    float offset = FIRST_SHARE;
    float cc = 0.0f;
    float time = 0.0f;
    int count = 1;
    float h = 0.0f;         // height of the current hop this frame
    float progress = 0.0f;  // share of the way covered, 0 to about 1
};

}  // namespace game
