/*
 * Keeps cells, mesher codes and atlas tiles in step: single writes pass through Set, while
 * MoveDown shifts the arrays itself. Inner marks are separate, and writing or emptying one cell
 * leaves them alone.
 */
#include "game/construction/BuildWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

BuildWindow::BuildWindow()
    : cells_(WIDTH * ROWS * DEPTH),
      codes_((WIDTH + 2) * PAD_X, 0),
      tiles_(WIDTH * ROWS * DEPTH, 0),
      inner_(ROWS * DEPTH, 0) {}

void BuildWindow::Check(int x, int row, int z) {
    if (!Contains(x, row, z)) {
        throw std::out_of_range("Cell (" + std::to_string(x) + ", " + std::to_string(row) + ", " +
                                std::to_string(z) + ") lies outside the 30 x 40 x 30 building window");
    }
}

const BlockInfo& BuildWindow::Cell(int x, int row, int z) const {
    Check(x, row, z);
    return cells_[Index(x, row, z)];
}

// Adding one keeps 0 free for empty cells, so the model type must fit three bits after the
// addition. A solid kind of type value 0 without a mesh gets 1 | 8 = 9.
uint8_t BuildWindow::CodeOf(const MeshBlock& kind) {
    uint8_t code = static_cast<uint8_t>(static_cast<int>(kind.type) + 1);
    if (kind.group == BlockGroup::SOLID) code |= SOLID_GROUP;
    if (kind.mesh) code |= OWN_MESH;
    return code;
}

void BuildWindow::Set(int x, int row, int z, const BlockInfo& info) {
    Check(x, row, z);
    int index = Index(x, row, z);
    cells_[index] = info;
    if (!info.block) {
        cells_[index].block = nullptr;
        codes_[PaddedIndex(x, row, z)] = 0;
        tiles_[index] = 0;
        return;
    }
    codes_[PaddedIndex(x, row, z)] = CodeOf(*info.block);
    const TextureParam& t = info.block->texture;
    // Top tile (3, 1) with side tile (2, 0) packs to 0x00020103.
    tiles_[index] = uint32_t(t.top.u & 255) | uint32_t(t.top.v & 255) << 8 | uint32_t(t.side.u & 255) << 16 |
                    uint32_t(t.side.v & 255) << 24;
}

void BuildWindow::ClearRows(int from, int to) {
    from = std::max(from, 0);
    to = std::min(to, ROWS);
    for (int x = 0; x < WIDTH; ++x) {
        for (int row = from; row < to; ++row) {
            for (int z = 0; z < DEPTH; ++z) Empty(x, row, z);
        }
    }
    // Emptying cells does not touch the marks, so they are zeroed here.
    for (int row = from; row < to; ++row) std::fill_n(inner_.begin() + row * DEPTH, DEPTH, 0u);
}

void BuildWindow::MoveDown(int h) {
    if (h <= 0) return;
    for (int x = 0; x < WIDTH; ++x) {
        // Rows go upwards so that each source is read before it is overwritten. For h = 5, row 0
        // takes row 5, row 34 takes row 39, and rows 35 to 39 are emptied.
        for (int row = 0; row < ROWS; ++row) {
            for (int z = 0; z < DEPTH; ++z) {
                if (row + h < ROWS) {
                    int from = Index(x, row + h, z), to = Index(x, row, z);
                    // The moved-from source is itself overwritten or emptied later in this loop.
                    cells_[to] = std::move(cells_[from]);
                    tiles_[to] = tiles_[from];
                    codes_[PaddedIndex(x, row, z)] = codes_[PaddedIndex(x, row + h, z)];
                } else {
                    Empty(x, row, z);
                }
            }
        }
    }
    for (int row = 0; row < ROWS; ++row) {
        for (int z = 0; z < DEPTH; ++z) inner_[row * DEPTH + z] = row + h < ROWS ? inner_[(row + h) * DEPTH + z] : 0u;
    }
}

uint32_t BuildWindow::Inner(int row, int z) const {
    if (row < 0 || row >= ROWS || z < 0 || z >= DEPTH) return 0;
    return inner_[row * DEPTH + z];
}

void BuildWindow::MarkInner(int x, int row, int z) {
    Check(x, row, z);
    // The check also keeps the shift below 30, within the 32-bit mask.
    inner_[row * DEPTH + z] |= 1u << x;
}

void BuildWindow::UnmarkInner(int x, int row, int z) {
    if (Contains(x, row, z)) inner_[row * DEPTH + z] &= ~(1u << x);
}

void BuildWindow::ClearInner() {
    std::fill(inner_.begin(), inner_.end(), 0u);
}

}  // namespace game
