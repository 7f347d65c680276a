#pragma once

#include <memory>
#include <string>

namespace engine {
class MeshData;
}

namespace game {

// How a block kind is drawn and treated by the block world.
enum class BlockModelType {
    BLOCK = 0,
    CUSTOM = 1,
    NPC = 2,
    DOOR = 3,
    PAINTING = 4,
    CHEST = 5,
    TRANSLUCENT = 6
};

// The material group of a block kind.
enum class BlockGroup { SOLID = 0, DOOR = 1, FURNITURE = 2, TRANSLUCENT = 3, NPC = 4 };

// Column and row of one tile of the 32 by 32 block atlas.
struct TextureCoordinates {
    int u = 0;
    int v = 0;
    bool operator==(const TextureCoordinates&) const = default;
};

// Atlas tiles of a block's top face and side faces.
struct TextureParam {
    TextureCoordinates top;
    TextureCoordinates side;

    TextureParam() = default;
    // Both faces use the same tile.
    explicit TextureParam(TextureCoordinates both) : top(both), side(both) {}
    bool operator==(const TextureParam&) const = default;
};

// One block kind, shared by name: every placed block of that name points at the same instance, so a
// change to a field (the generator turning a chest kind into CHEST) is seen by all of them.
struct MeshBlock {
    BlockModelType type = BlockModelType::BLOCK;
    std::shared_ptr<engine::MeshData> mesh;  // null for a plain cube
    std::string sound;
    BlockGroup group = BlockGroup::SOLID;
    TextureParam texture;
    bool walkthrough = false;
    bool chest = false;
    int symmetry = 0;
};

}  // namespace game
