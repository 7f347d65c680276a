/*
 * Builds spheres given a quarter turn and lowered below the origin; Planet and CloudLayer differ
 * only in the radius and depth they pass on.
 */
#include "app/PlanetMeshes.h"

#include "engine/render/Primitives.h"

namespace app {

namespace {
constexpr int SEGMENTS = 96, RINGS = 48;

// A sphere of `radius` about (0, -depth, 0), its equator turned to the top.
engine::MeshData TurnedSphere(float radius, float depth) {
    engine::MeshData mesh = engine::Primitives::Sphere(radius, SEGMENTS, RINGS);
    auto turn = [](const glm::vec3& p) { return glm::vec3(p.x, p.z, -p.y); };
    for (glm::vec3& p : mesh.positions) p = turn(p) - glm::vec3(0.0f, depth, 0.0f);
    // Normals are directions, so they take the turn but not the shift.
    for (glm::vec3& n : mesh.normals) n = turn(n);
    mesh.RecalculateBounds();
    return mesh;
}
}  // namespace

engine::MeshData PlanetMeshes::Planet(float radius) { return TurnedSphere(radius, radius); }

engine::MeshData PlanetMeshes::CloudLayer(float planetRadius, float height) {
    // For radius 100 and height 2 both centres lie at y = -100, and the clouds' top at y = 2.
    return TurnedSphere(planetRadius + height, planetRadius);
}

}  // namespace app
