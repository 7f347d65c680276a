/*
 * Builds block kinds and blocks by hand so that construction tests need no game data. The kind
 * helpers return a new object on each call, so changing one kind cannot affect another test. Put
 * wraps a kind in a block and stores it in a window.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/MeshData.h"
#include "game/construction/BuildWindow.h"

namespace game::testing {

// Block kinds for construction tests.
inline std::shared_ptr<MeshBlock> Kind(BlockModelType type, BlockGroup group, bool ownMesh = false,
                                       TextureParam texture = TextureParam{}) {
    auto kind = std::make_shared<MeshBlock>();
    kind->type = type;
    kind->group = group;
    kind->texture = texture;
    // The mesh is present but has no geometry, which is enough for tests that check which mesh is
    // chosen.
    if (ownMesh) kind->mesh = std::make_shared<engine::MeshData>();
    return kind;
}

inline std::shared_ptr<MeshBlock> PlainKind() {
    TextureParam tiles;
    tiles.top = {2, 5};
    tiles.side = {7, 1};
    return Kind(BlockModelType::BLOCK, BlockGroup::SOLID, false, tiles);
}
inline std::shared_ptr<MeshBlock> GlassKind() {
    return Kind(BlockModelType::TRANSLUCENT, BlockGroup::TRANSLUCENT);
}

// A block of a kind at a layout cell.
inline BlockInfo Block(const std::shared_ptr<MeshBlock>& kind, int x, int y, int z, std::string name = "block") {
    BlockType cell;
    cell.x = x;
    cell.y = y;
    cell.z = z;
    return BlockInfo(kind, cell, std::move(name), false);
}

// The cell inside the block repeats the window position, so the two agree.
inline void Put(BuildWindow& window, const std::shared_ptr<MeshBlock>& kind, int x, int row, int z) {
    window.Set(x, row, z, Block(kind, x, row, z));
}

}  // namespace game::testing
