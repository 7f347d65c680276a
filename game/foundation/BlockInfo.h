#pragma once

#include <memory>
#include <string>

#include "game/foundation/BlockType.h"
#include "game/foundation/MeshBlock.h"

namespace engine {
class GameObject;
}

namespace game {

// One placed block of the building grid. The default value (no block kind) is the empty cell.
struct BlockInfo {
    std::shared_ptr<MeshBlock> block;    // null: the cell holds no block
    BlockType parameters;                // the cell after placement
    std::string name;                    // block name taken from the palette
    bool yUp = false;                    // spawned upside down
    int offset = 0;                      // grid level at which the block's floor begins
    int mask = 0;                        // BlockOrderMask flags
    int level = 0;                       // building floor count attached when handed out
    engine::GameObject* mesh = nullptr;  // the spawned object; owned by the scene

    BlockInfo() = default;
    // A block of a kind at a cell; offset, mask, level and mesh start at zero.
    BlockInfo(std::shared_ptr<MeshBlock> kind, const BlockType& cell, std::string blockName, bool upsideDown)
        : block(std::move(kind)), parameters(cell), name(std::move(blockName)), yUp(upsideDown) {}

    // True when the cell holds a block.
    bool HasBlock() const { return block != nullptr; }
    // "block: <name>".
    std::string ToString() const { return "block: " + name; }
};

}  // namespace game
