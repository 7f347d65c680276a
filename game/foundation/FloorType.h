#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/foundation/Dict.h"
#include "game/foundation/FloorSettings.h"
#include "game/foundation/Palette.h"

namespace game {

// One generated floor: its blocks sorted into category maps, and the orders over its rectangle.
class FloorType {
public:
    static constexpr int GRID = 30;

    // Keyed by (x, y, z).
    Dict stairs, furniture, innerWalls, doors, outerWalls;
    // Keyed by (x, z).
    Dict floor, ceiling;
    std::vector<BlockInfo> bonus;
    std::shared_ptr<FloorSettings> settings;
    PaletteSettings palette;
    int index = 0;
    glm::ivec3 size{0, 0, 0};
    std::optional<std::unordered_set<int>> walls;  // unset until the generator fills it
    glm::ivec3 center{0, 0, 0};
    std::array<std::array<int, GRID>, GRID> floorMap{};  // [x][z]: 1 where a floor tile was placed
    std::optional<std::vector<int>> spiral;              // cell codes in build order; unset until placed
    std::vector<int> outerWallsSpiral;
    int npcCount = 0;
    int ceilCount = 0;
    std::unordered_set<int> stairsBlocks;
    int wallsCount = 0;
    glm::ivec2 stairsOrigin{0, 0};
    int stairsX = 0;
    int stairsZ = 0;

    explicit FloorType(glm::ivec3 size);

    // Makes a used record ready for the next floor of the given size.
    void Clear(glm::ivec3 newSize);
    // The spare map, made empty on first use.
    Dict& SavedFloor();
    // Merges this floor's ceiling with the floor tiles of `next`, the floor above (one shared level).
    void CombineCeilWithNextFloor(FloorType& next);
    // Every block of floor, stairs, outer walls, inner walls, doors and furniture, in that order.
    std::vector<BlockInfo> Blocks() const;

private:
    std::unique_ptr<Dict> savedFloor_;
};

}  // namespace game
