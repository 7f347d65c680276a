#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/BlockInfo.h"

namespace game {

// The live building window: 30 x 40 x 30 cells of landed blocks indexed (x, row, z), and the inner
// marks, one 30-bit mask per (row, z) whose bit x says the cell lies inside a floor under its
// ceiling. Beside the cells it keeps what the mesher needs of each one in flat arrays (a byte code
// in a grid padded by one empty cell on every side, and the atlas tiles), updated on every write,
// so meshing never follows a block pointer and never tests a bound. Allocated once; rows move in
// place.
class BuildWindow {
public:
    static constexpr int WIDTH = 30;
    static constexpr int ROWS = 40;
    static constexpr int DEPTH = 30;

    // Cell code bits: the model type plus one in the low three bits (0: empty), then flags.
    static constexpr uint8_t TYPE_BITS = 7;
    static constexpr uint8_t SOLID_GROUP = 8;
    static constexpr uint8_t OWN_MESH = 16;
    // Strides of the padded code grid (x, then row, then z).
    static constexpr int PAD_Z = 1;
    static constexpr int PAD_ROW = DEPTH + 2;
    static constexpr int PAD_X = (ROWS + 2) * PAD_ROW;

    BuildWindow();

    static bool Contains(int x, int row, int z) {
        return x >= 0 && x < WIDTH && row >= 0 && row < ROWS && z >= 0 && z < DEPTH;
    }
    // The cell; throws std::out_of_range naming a cell outside the window.
    const BlockInfo& Cell(int x, int row, int z) const;
    // Stores a copy of info in the cell (an info without a kind empties it).
    void Set(int x, int row, int z, const BlockInfo& info);
    // Empties the cell.
    void Empty(int x, int row, int z) { Set(x, row, z, BlockInfo{}); }
    // Empties rows from..to-1 (clamped to the window) and zeroes their inner marks.
    void ClearRows(int from, int to);
    // Every row j takes the content and marks of row j + h; the top h rows become empty.
    void MoveDown(int h);

    // The inner mask of (row, z); 0 outside the window.
    uint32_t Inner(int row, int z) const;
    bool IsInner(int x, int row, int z) const { return Contains(x, row, z) && (Inner(row, z) >> x & 1u); }
    // Sets bit x of the mask of (row, z); throws std::out_of_range outside the window.
    void MarkInner(int x, int row, int z);
    // Clears bit x of the mask of (row, z); nothing outside the window.
    void UnmarkInner(int x, int row, int z);
    // Zeroes every inner mask.
    void ClearInner();

    // Mesher view: the code of a cell by its padded index, and that index.
    static int PaddedIndex(int x, int row, int z) { return (x + 1) * PAD_X + (row + 1) * PAD_ROW + (z + 1); }
    const uint8_t* Codes() const { return codes_.data(); }
    // Atlas tiles of a cell packed as top u, top v, side u, side v (one byte each).
    uint32_t Tiles(int x, int row, int z) const { return tiles_[Index(x, row, z)]; }
    // The code a kind gives its cells.
    static uint8_t CodeOf(const MeshBlock& kind);
    static BlockModelType TypeOfCode(uint8_t code) { return static_cast<BlockModelType>((code & TYPE_BITS) - 1); }

private:
    static int Index(int x, int row, int z) { return (x * ROWS + row) * DEPTH + z; }
    static void Check(int x, int row, int z);

    std::vector<BlockInfo> cells_;
    std::vector<uint8_t> codes_;
    std::vector<uint32_t> tiles_;
    std::vector<uint32_t> inner_;  // [row * DEPTH + z]
};

}  // namespace game
