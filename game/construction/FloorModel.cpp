/*
 * Turns a floor layout and a palette into four finished meshes without creating scene objects.
 * Build first writes the layout's blocks into a local building window, then draws the plain cubes
 * from it and merges the blocks that have their own mesh. The window has to be full before drawing
 * starts, because hidden faces and corner shading depend on neighbouring cells.
 */
#include "game/construction/FloorModel.h"

#include <vector>

#include "game/construction/BlockPlacement.h"
#include "game/construction/BuildWindow.h"
#include "game/construction/ChunkMesher.h"
#include "game/foundation/ResourcesController.h"

namespace game {
namespace {

// Layout levels start at -1 (stairs reach down), so level y sits in window row y + 1.
constexpr int ROW_OF_LEVEL_0 = 1;

void Lower(engine::MeshData& mesh, float by) {
    for (glm::vec3& position : mesh.positions) position.y -= by;
}

}  // namespace

FloorModel FloorModel::Build(const ResourcesController& resources, const Floor& floor, const PaletteSettings& palette,
                             bool withCeiling) {
    FloorModel model;
    model.size = glm::vec3(floor.size);
    BuildWindow window;
    std::vector<glm::ivec3> ownMeshes;  // window cells of blocks with their own mesh
    for (const auto& [list, listName] : LAYOUT_LISTS) {
        if (list == &Layout::ceiling && !withCeiling) continue;
        for (const BlockType& place : floor.layout.*list) {
            // A place whose id lies outside the palette is skipped, which also keeps the lookup
            // below in range.
            if (place.id < 0 || size_t(place.id) >= palette.palette->palette.size()) continue;
            const std::string& name = palette.palette->palette[size_t(place.id)];
            auto kind = resources.blocks.find(name);
            // Level -1 lands in row 0 and level 0 in row 1, since window rows cannot be negative.
            int row = place.y + ROW_OF_LEVEL_0;
            if (kind == resources.blocks.end() || kind->second->type == BlockModelType::NPC ||
                !BuildWindow::Contains(place.x, row, place.z)) {
                continue;
            }
            window.Set(place.x, row, place.z, BlockInfo(kind->second, place, name, place.ys == -1));
            if (kind->second->mesh) ownMeshes.emplace_back(place.x, row, place.z);
            ++model.blocks;
        }
    }
    ChunkMesher::DrawBox(window, {0, 0, 0}, {BuildWindow::WIDTH, BuildWindow::ROWS, BuildWindow::DEPTH}, model.cubes,
                         &model.glassCubes);
    // Takes the row shift back out: a cube of level 0 was drawn from y 1 to 2 and now stands from
    // 0 to 1.
    Lower(model.cubes, ROW_OF_LEVEL_0);
    Lower(model.glassCubes, ROW_OF_LEVEL_0);
    model.cubes.RecalculateNormals();
    model.glassCubes.RecalculateNormals();

    std::vector<engine::CombineInstance> solid, seeThrough;
    for (glm::ivec3 at : ownMeshes) {
        const BlockInfo& cell = window.Cell(at.x, at.y, at.z);
        bool clear = cell.block->group == BlockGroup::TRANSLUCENT || cell.block->group == BlockGroup::DOOR;
        // The level is passed here, not the window row, so these meshes come out at layout height
        // and must not be lowered like the cubes.
        glm::mat4 placement = BlockPlacement::Settled(cell, at.y - ROW_OF_LEVEL_0).Matrix();
        (clear ? seeThrough : solid).push_back({cell.block->mesh.get(), placement});
    }
    model.solid = engine::MeshData::Combine(solid);
    model.seeThrough = engine::MeshData::Combine(seeThrough);
    return model;
}

}  // namespace game
