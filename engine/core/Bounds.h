#pragma once

#include <glm/vec3.hpp>

namespace engine {

// Axis-aligned box given by its centre and half-size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    // Box spanning the two corners.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    bool operator==(const Bounds&) const = default;
};

} // namespace engine
