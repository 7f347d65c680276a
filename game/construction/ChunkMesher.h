#pragma once

#include <glm/vec3.hpp>

#include "engine/core/MeshData.h"
#include "game/construction/BuildWindow.h"

namespace game {

// Builds the faces of plain cubes of the building window into mesh data (no GPU work). A face is
// left out when the cell behind it holds a block of the model type being drawn; the bottom face is
// never drawn; faces on the window's outer edge and the top of row 39 always are. Every vertex
// carries a corner-shading factor (1, 0.5 or 0.3) in the red channel of its colour, from the
// SOLID-group cells around the corner. Vertices are in window units: cell (x, row, z) is the box
// (x - 0.5, row, z - 0.5) to (x + 0.5, row + 1, z + 0.5). Front faces run clockwise.
class ChunkMesher {
public:
    static constexpr float TEXTURE_STEP = 1.0f / 32.0f;

    // Appends the visible faces of the cube at (x, row, z). `type` is the model type that covers a
    // face (BLOCK or TRANSLUCENT); with useInner a side face towards a cell marked inner is left out
    // too. The cell's tiles come from the window.
    static void DrawBlock(const BuildWindow& window, int x, int row, int z, engine::MeshData& out,
                          BlockModelType type, bool useInner = false);

    // Draws every plain cube of the box from..to (ends exclusive, clamped to the window): BLOCK
    // kinds without an own mesh into solid, TRANSLUCENT kinds without one into translucent (when
    // given). With useInner, cells marked inner are skipped and faces towards them left out.
    static void DrawBox(const BuildWindow& window, glm::ivec3 from, glm::ivec3 to, engine::MeshData& solid,
                        engine::MeshData* translucent, bool useInner = false);

    // Empties the lists but keeps their storage.
    static void Reset(engine::MeshData& mesh);
};

}  // namespace game
