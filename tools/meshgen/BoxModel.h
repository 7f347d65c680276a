#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/MeshData.h"
#include "tools/artcommon/TileTable.h"

namespace tools {

// How a box face takes its tile.
enum class UvFit {
    PROJECT,  // texels keep their size: one tile per 16 sixteenths, faces split at tile borders
    STRETCH,  // the whole face shows the whole tile once
};

// One box of a model, in sixteenths of a cell: x and z from -8 to 8 span the cell, y from 0 up.
// Each face has its own tile (sides share one unless set apart).
struct Box {
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Tile top, bottom, north, south, west, east;  // +y, -y, +z, -z, -x, +x
    UvFit fit = UvFit::PROJECT;
};

// Turns boxes into one mesh: four vertices per face, flat normals, texture coordinates in a texture
// of `grid` x `grid` tiles (the block atlas has 32), front faces clockwise and facing out of the
// box. Throws std::runtime_error naming `name` for a box without volume.
engine::MeshData BuildBoxMesh(const std::vector<Box>& boxes, const std::string& name, int grid = TileTable::TILES);

} // namespace tools
