#pragma once

#include "engine/render/Mesh.h"

namespace app {

// The spheres of the planet seen below the building. The planet's top stands at the origin, so a
// planet scaled about its object stays below it; it is turned so that a point of its map's
// equator is on top (from above one sees land and sea, not a pole).
struct PlanetMeshes {
    static engine::MeshData Planet(float radius);
    // The cloud layer of a planet of `planetRadius`: a shell about the same centre, `height` above
    // its surface everywhere, so it floats over the land and sea and never touches the planet
    // (where two surfaces meet, the depth buffer cannot tell which one is in front).
    static engine::MeshData CloudLayer(float planetRadius, float height);
};

}  // namespace app
