#pragma once

#include <glm/vec3.hpp>

#include "engine/core/MeshData.h"
#include "game/foundation/Layout.h"
#include "game/foundation/Palette.h"

namespace game {

class ResourcesController;

// One floor layout in one palette as meshes, built as the block world builds a landed floor: plain
// cubes go through a building window and the chunk mesher (hidden faces left out, corner shading),
// blocks with their own meshes stand where a settled block of their cell stands, doors closed.
// Character places are left out. Positions are in the layout's units, level 0 on y = 0.
struct FloorModel {
    engine::MeshData cubes;       // solid plain cubes
    engine::MeshData glassCubes;  // see-through plain cubes
    engine::MeshData solid;       // own meshes of solid kinds
    engine::MeshData seeThrough;  // own meshes of see-through kinds and doors
    glm::vec3 size{0.0f};         // the layout's size: x wide, y levels, z deep
    int blocks = 0;               // blocks placed

    // Builds a layout in a palette, with its ceiling or open at the top (so the rooms show). Block
    // kinds the resources do not know are left out.
    static FloorModel Build(const ResourcesController& resources, const Floor& floor, const PaletteSettings& palette,
                            bool withCeiling);
};

}  // namespace game
