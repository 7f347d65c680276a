/*
 * Works in two stages: ForFloor picks an order for the cells of a rectangle, and Assemble walks
 * such an order, stored with the placed floor, to list the blocks themselves. Assemble changes
 * both floors through the ceiling merge, so it has to run before anything that relies on the
 * merged tiles. The flags it sets depend on positions in the list and must follow any change to
 * the order of the groups.
 */
#include "game/construction/BuildOrder.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/FloorType.h"

namespace game {

// Bounds are half-open and each leg shrinks one of them. A 2 x 3 rectangle at the origin gives 0,
// 1, 2, then 102, then 101, 100.
std::vector<int> BuildOrder::Spiral(glm::ivec3 start, glm::ivec3 size) {
    std::vector<int> cells;
    int top = start.x, bottom = start.x + size.x, left = start.z, right = start.z + size.z;
    while (top < bottom && left < right) {
        for (int z = left; z < right; ++z) cells.push_back(top * 100 + z);
        ++top;
        for (int x = top; x < bottom; ++x) cells.push_back(x * 100 + right - 1);
        --right;
        // With a single row left, the way back would emit the row just walked a second time.
        if (top < bottom) {
            for (int z = right - 1; z >= left; --z) cells.push_back((bottom - 1) * 100 + z);
            --bottom;
        }
        // The same guard for a single remaining column.
        if (left < right) {
            for (int x = bottom - 1; x >= top; --x) cells.push_back(x * 100 + left);
            ++left;
        }
    }
    return cells;
}

std::vector<int> BuildOrder::Snake(glm::ivec3 start, glm::ivec3 size, int type, bool followByX) {
    std::vector<int> cells;
    // Starting from the last index mirrors an axis: abs(x0 - i) is i for x0 = 0 and size.x - 1 - i
    // otherwise.
    int x0 = (type == 1 || type == 3) ? size.x - 1 : 0;
    int z0 = (type == 2 || type == 3) ? size.z - 1 : 0;
    int rows = followByX ? size.x : size.z;
    int along = followByX ? size.z : size.x;
    for (int i = 0; i < rows; ++i) {
        for (int k = 0; k < along; ++k) {
            // Odd rows run backwards, so consecutive cells stay neighbours. A 2 x 2 rectangle from
            // corner 1 with followByX gives 100, 101, 1, 0.
            int j = i % 2 == 0 ? k : along - 1 - k;
            int x = followByX ? start.x + std::abs(x0 - i) : start.x + std::abs(x0 - j);
            int z = followByX ? start.z + std::abs(z0 - j) : start.z + std::abs(z0 - i);
            cells.push_back(x * 100 + z);
        }
    }
    return cells;
}

std::vector<int> BuildOrder::Snake(glm::ivec3 start, glm::ivec3 size, engine::Random& random) {
    // The corner is drawn before the direction; swapping the draws would change the order that a
    // given seed produces.
    int type = random.Range(0, 4);
    bool followByX = random.Range(0, 2) == 0;
    return Snake(start, size, type, followByX);
}

namespace {

// A seed that depends on every field of a floor's look (FNV-1a).
uint32_t SeedOf(const FloorSettings& look) {
    uint32_t hash = 2166136261u;
    auto mix = [&hash](uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            hash ^= (value >> (8 * i)) & 255u;
            hash *= 16777619u;
        }
    };
    for (const std::string* text : {&look.layoutName, &look.paletteName}) {
        // The unsigned cast keeps the seed the same whether plain char is signed or not.
        for (char c : *text) mix(static_cast<unsigned char>(c));
        // The zero ends each name, so "ab" with "c" and "a" with "bc" feed different bytes.
        mix(0);
    }
    for (int value : {look.deg, int(look.flipX), int(look.flipZ), look.deltaX, look.deltaZ}) mix(static_cast<uint32_t>(value));
    return hash;
}

}  // namespace

std::vector<int> BuildOrder::ForFloor(const FloorSettings& look, glm::ivec3 start, glm::ivec3 size) {
    const std::string& name = look.layoutName;
    if (name == "cake" || name == "pizza") {
        engine::Random random(SeedOf(look));
        return Snake(start, size, random);
    }
    if (name == "pigeon" || name == "helicopter" || name == "nyancat") {
        engine::Random random(SeedOf(look));
        int corner = random.Range(1, 4);
        // Corner 2 sweeps rows of constant z from the high-z side; corners 1 and 3 sweep rows of
        // constant x from the high-x side.
        return Snake(start, size, corner, corner != 2);
    }
    return Spiral(start, size);
}

namespace {

// Finishes a cell's whole column, bottom to top, before going to the next cell. Code 1207 splits
// into x 12 and z 7, which needs z below 100.
void AddColumns(std::vector<BlockInfo>& list, const Dict& map, const std::vector<int>& cells, int height) {
    for (int code : cells) {
        for (int y = 0; y < height; ++y) {
            const BlockInfo& block = map.Get(code / 100, y, code % 100);
            if (block.HasBlock()) list.push_back(block);
        }
    }
}

// The finished floor's ceiling, carried up as level 0 of the floor above.
int AddCarriedCeiling(std::vector<BlockInfo>& list, FloorType& prev) {
    size_t before = list.size();
    auto carry = [&](const BlockInfo& block) {
        // The ceiling keeps its own entry; just the copy is put at level 0, with an offset of 5
        // for a previous floor 6 high.
        BlockInfo copy = block;
        copy.parameters.y = 0;
        copy.offset = prev.size.y - 1;
        list.push_back(std::move(copy));
    };
    if (!prev.spiral) {
        prev.ceiling.ForEach([&](int, const BlockInfo& block) { carry(block); });
    } else {
        for (int code : *prev.spiral) {
            const BlockInfo& block = prev.ceiling.Get(code / 100, code % 100);
            if (block.HasBlock()) carry(block);
        }
    }
    int carried = static_cast<int>(list.size() - before);
    // The flag goes on the last carried block, not the first.
    if (carried > 0) list.back().mask |= BlockOrderMask::FIRST_OF_THE_FLOOR;
    return carried;
}

}  // namespace

std::vector<BlockInfo> BuildOrder::Assemble(FloorType& cur, FloorType* prev) {
    if (!cur.spiral) throw std::logic_error("The floor to be built was not placed with its build order");
    const std::vector<int>& spiral = *cur.spiral;
    const int height = cur.size.y;
    std::vector<BlockInfo> list;
    int carried = 0;
    if (prev) {
        // The merge comes first because the carried ceiling and the tiles below are both read
        // after it.
        prev->CombineCeilWithNextFloor(cur);
        carried = AddCarriedCeiling(list, *prev);
    }
    // Walking the order backwards makes a spiral grow from the middle outwards.
    for (auto code = spiral.rbegin(); code != spiral.rend(); ++code) {
        const BlockInfo& tile = cur.floor.Get(*code / 100, *code % 100);
        if (tile.HasBlock()) list.push_back(tile);
    }
    if (!list.empty()) list.back().mask |= BlockOrderMask::LAST_OF_THE_FLOOR;
    for (int x = 0; x < FloorType::GRID; ++x) {
        for (int z = 0; z < FloorType::GRID; ++z) {
            for (int y = 0; y < height; ++y) {
                const BlockInfo& block = cur.stairs.Get(x, y, z);
                if (block.HasBlock()) list.push_back(block);
            }
        }
    }
    size_t wallsStart = list.size();
    AddColumns(list, cur.outerWalls, cur.outerWallsSpiral, height);
    // The size check matters: without outer walls, wallsStart would index past the end of the
    // list.
    if (list.size() > wallsStart) list[wallsStart].mask |= BlockOrderMask::FIRST_OF_THE_OUTER_WALLS;
    AddColumns(list, cur.innerWalls, spiral, height);
    AddColumns(list, cur.doors, spiral, height);
    AddColumns(list, cur.furniture, spiral, height);
    list.insert(list.end(), cur.bonus.begin(), cur.bonus.end());
    if (list.empty()) return list;
    list.front().mask |= BlockOrderMask::FIRST;
    bool isHall = cur.settings && cur.settings->layoutName == "hall";
    // Stands in for the flag that carried blocks would have received; a hall with nothing carried
    // starts without it.
    if (carried == 0 && !isHall) list.front().mask |= BlockOrderMask::FIRST_OF_THE_FLOOR;
    list.back().mask |= BlockOrderMask::LAST;
    return list;
}

}  // namespace game
