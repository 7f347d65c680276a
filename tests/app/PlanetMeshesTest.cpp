#include "app/PlanetMeshes.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace app {
namespace {

constexpr float RADIUS = 150.0f;

// The vertex highest up and the lowest and highest distance of all vertices from `centre`.
struct Shape {
    glm::vec3 top{0.0f, -std::numeric_limits<float>::max(), 0.0f};
    glm::vec2 topUv{0.0f};
    float nearest = std::numeric_limits<float>::max(), farthest = 0.0f;
};

Shape ShapeOf(const engine::MeshData& mesh, const glm::vec3& centre) {
    Shape shape;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3& p = mesh.positions[i];
        if (p.y > shape.top.y) {
            shape.top = p;
            shape.topUv = mesh.uv0[i];
        }
        float distance = glm::length(p - centre);
        shape.nearest = std::min(shape.nearest, distance);
        shape.farthest = std::max(shape.farthest, distance);
        // Lit from outside: every normal points away from the centre.
        EXPECT_GT(glm::dot(mesh.normals[i], p - centre), 0.0f) << "vertex " << i;
    }
    return shape;
}

TEST(PlanetMeshesTest, ThePlanetsTopIsAPointOfItsEquatorAtTheObjectsPlace) {
    const Shape planet = ShapeOf(PlanetMeshes::Planet(RADIUS), {0.0f, -RADIUS, 0.0f});
    EXPECT_NEAR(glm::length(planet.top), 0.0f, 1e-3f);
    EXPECT_NEAR(planet.topUv.y, 0.5f, 1e-3f);
    EXPECT_NEAR(planet.nearest, RADIUS, 1e-2f);
    EXPECT_NEAR(planet.farthest, RADIUS, 1e-2f);
}

// The clouds float over the land and sea by their height at every point, the spot under the
// building included: a layer touching the planet there lay on the ground and lost the depth test
// to the planet's surface.
TEST(PlanetMeshesTest, TheCloudLayerFloatsItsHeightAboveThePlanetEverywhere) {
    for (float height : {0.5f, 2.5f, 20.0f}) {
        const Shape clouds = ShapeOf(PlanetMeshes::CloudLayer(RADIUS, height), {0.0f, -RADIUS, 0.0f});
        EXPECT_NEAR(clouds.top.y, height, 1e-3f) << height;
        EXPECT_NEAR(clouds.nearest - RADIUS, height, 1e-2f) << height;
        EXPECT_NEAR(clouds.farthest - RADIUS, height, 1e-2f) << height;
    }
}

}  // namespace
}  // namespace app
