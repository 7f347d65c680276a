/*
 * Turns window cells into quads appended to the caller's mesh data. DrawBox filters the cells,
 * DrawBlock decides which faces show and how dark their corners are, and AppendFace writes the
 * vertices. Neighbours are read from the padded code grid by fixed offsets, so border cells need
 * no special case. Output accumulates until Reset.
 */
#include "game/construction/ChunkMesher.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using Codes = const uint8_t*;

// One step in x is 1344 codes and one in row is 32, so Offset(0, -1, -1) is -33.
constexpr int Offset(int dx, int drow, int dz) {
    return dx * BuildWindow::PAD_X + drow * BuildWindow::PAD_ROW + dz * BuildWindow::PAD_Z;
}

// Shade of each corner of a side face by which of its two occluders count, indexed
// (cell below in front) | (cell beside in front) << 1.
using SideShades = std::array<std::array<float, 4>, 4>;
// The outer index is the face corner. Here corner 1 touches both occluders and drops to .3 when
// both count, corner 0 feels just the one below, corner 3 just the one beside, and corner 2 stays
// bright.
constexpr SideShades SHADES_ALONG_X = {{{1, .5f, 1, .5f}, {1, .5f, .5f, .3f}, {1, 1, 1, 1}, {1, 1, .5f, .5f}}};
// The mirrored case: corner 0 touches both occluders, because these faces list their corners from
// the side where the beside cell lies.
constexpr SideShades SHADES_ALONG_Z = {{{1, .5f, .5f, .3f}, {1, .5f, 1, .5f}, {1, 1, .5f, .5f}, {1, 1, 1, 1}}};

// A side face as data, so one routine can draw all four. The corners run bottom pair first, then
// top pair, and the shade tables and the triangle indices both rely on that order.
struct SideFace {
    std::array<glm::vec3, 4> corners;
    glm::vec3 normal;
    int dx, dz;     // the neighbour behind the face
    int below;      // padded offset of the cell below in front
    int beside;     // padded offset of the cell beside in front
    const SideShades* shades;
};

// The side faces in drawing order around the top face: -Z, -X, (top), +Z, +X.
const std::array<SideFace, 4> SIDES = {{
    {{{{-.5f, 0, -.5f}, {.5f, 0, -.5f}, {-.5f, 1, -.5f}, {.5f, 1, -.5f}}}, {0, 0, -1}, 0, -1,
     Offset(0, -1, -1), Offset(1, 0, -1), &SHADES_ALONG_X},
    {{{{-.5f, 0, .5f}, {-.5f, 0, -.5f}, {-.5f, 1, .5f}, {-.5f, 1, -.5f}}}, {-1, 0, 0}, -1, 0,
     Offset(-1, -1, 0), Offset(-1, 0, 1), &SHADES_ALONG_Z},
    {{{{.5f, 0, .5f}, {-.5f, 0, .5f}, {.5f, 1, .5f}, {-.5f, 1, .5f}}}, {0, 0, 1}, 0, 1,
     Offset(0, -1, 1), Offset(-1, 0, 1), &SHADES_ALONG_X},
    {{{{.5f, 0, -.5f}, {.5f, 0, .5f}, {.5f, 1, -.5f}, {.5f, 1, .5f}}}, {1, 0, 0}, 1, 0,
     Offset(1, -1, 0), Offset(1, 0, -1), &SHADES_ALONG_Z},
}};
const std::array<glm::vec3, 4> TOP_CORNERS = {{{-.5f, 1, -.5f}, {.5f, 1, -.5f}, {-.5f, 1, .5f}, {.5f, 1, .5f}}};

// The eight cells of the row above around a top face, one bit each.
constexpr std::array<int, 8> ABOVE = {Offset(-1, 1, 0), Offset(0, 1, -1), Offset(-1, 1, -1), Offset(1, 1, 0),
                                      Offset(1, 1, -1), Offset(-1, 1, 1),  Offset(0, 1, 1),   Offset(1, 1, 1)};
// Bits of the cells that touch each top corner.
constexpr std::array<unsigned, 4> TOP_CORNER_CELLS = {0b00000111, 0b00011010, 0b01100001, 0b11001000};

// Only the solid group darkens corners; the padding has code 0 and therefore never does.
bool Occludes(uint8_t code) {
    return (code & BuildWindow::SOLID_GROUP) != 0;
}

// Collects the eight surrounding cells into one mask and tests three of them per corner. If only
// the cell towards low z is solid, corners 0 and 1 become .5 and the others stay 1.
std::array<float, 4> TopShades(Codes at) {
    unsigned around = 0;
    for (int i = 0; i < 8; ++i) around |= unsigned(Occludes(at[ABOVE[i]])) << i;
    std::array<float, 4> shades{};
    for (int k = 0; k < 3; ++k) shades[k] = (around & TOP_CORNER_CELLS[k]) ? .5f : 1.0f;
    unsigned last = around & TOP_CORNER_CELLS[3];
    // This corner alone has a third step, .3, when all three of its cells are solid.
    shades[3] = last == 0 ? 1.0f : last == TOP_CORNER_CELLS[3] ? .3f : .5f;
    return shades;
}

void AppendFace(engine::MeshData& out, glm::vec3 base, const std::array<glm::vec3, 4>& corners, glm::vec3 normal,
                uint32_t tile, const std::array<float, 4>& shades) {
    // Taken before the vertices are added, so the indices stay right in a mesh that already holds
    // faces.
    uint32_t a = static_cast<uint32_t>(out.positions.size());
    glm::vec2 uv(float(tile & 255) * ChunkMesher::TEXTURE_STEP, float(tile >> 8 & 255) * ChunkMesher::TEXTURE_STEP);
    constexpr float STEP = ChunkMesher::TEXTURE_STEP;
    const glm::vec2 uvs[4] = {uv, uv + glm::vec2(STEP, 0), uv + glm::vec2(0, STEP), uv + glm::vec2(STEP, STEP)};
    for (int k = 0; k < 4; ++k) {
        out.positions.push_back(base + corners[k]);
        out.normals.push_back(normal);
        out.uv0.push_back(uvs[k]);
        // The shade travels in the red channel of the vertex colour.
        out.colors.emplace_back(shades[k], 0.0f, 0.0f, 1.0f);
    }
    // Both triangles wind so that the right-hand rule gives the outward normal; reordering corners
    // or indices would turn faces inside out.
    for (uint32_t i : {a, a + 2, a + 1, a + 2, a + 3, a + 1}) out.indices.push_back(i);
}

}  // namespace

void ChunkMesher::DrawBlock(const BuildWindow& window, int x, int row, int z, engine::MeshData& out,
                            BlockModelType type, bool useInner) {
    // The cell must lie in the window; the one-cell padding then keeps every neighbour offset
    // inside the array.
    Codes at = window.Codes() + BuildWindow::PaddedIndex(x, row, z);
    const uint8_t cover = static_cast<uint8_t>(static_cast<int>(type) + 1);
    // Only a neighbour of the same model type hides a face, so a plain cube and a glass cube side
    // by side both keep their touching faces.
    auto covered = [&](int offset) { return (at[offset] & BuildWindow::TYPE_BITS) == cover; };
    uint32_t tiles = window.Tiles(x, row, z);
    uint32_t topTile = tiles & 0xffff, sideTile = tiles >> 16;
    const glm::vec3 base{float(x), float(row), float(z)};
    auto drawSide = [&](const SideFace& face) {
        if (covered(Offset(face.dx, 0, face.dz))) return;
        // Leaves out sides that look into a marked cell; the top face has no such test.
        if (useInner && window.IsInner(x + face.dx, row, z + face.dz)) return;
        const SideShades& shades = *face.shades;
        // The cell below gives bit 0 and the one beside bit 1. Only below solid makes index 1,
        // which darkens both bottom corners to .5.
        int occluders = int(Occludes(at[face.below])) | int(Occludes(at[face.beside])) << 1;
        AppendFace(out, base, face.corners, face.normal, sideTile,
                   {shades[0][occluders], shades[1][occluders], shades[2][occluders], shades[3][occluders]});
    };
    drawSide(SIDES[0]);
    drawSide(SIDES[1]);
    // There is no bottom face in any case.
    if (!covered(Offset(0, 1, 0))) AppendFace(out, base, TOP_CORNERS, {0, 1, 0}, topTile, TopShades(at));
    drawSide(SIDES[2]);
    drawSide(SIDES[3]);
}

void ChunkMesher::DrawBox(const BuildWindow& window, glm::ivec3 from, glm::ivec3 to, engine::MeshData& solid,
                          engine::MeshData* translucent, bool useInner) {
    // Clamping lets callers pass a box that sticks out of the window; one wholly outside draws
    // nothing.
    from = glm::max(from, glm::ivec3(0));
    to = glm::min(to, glm::ivec3(BuildWindow::WIDTH, BuildWindow::ROWS, BuildWindow::DEPTH));
    const uint8_t* codes = window.Codes();
    constexpr uint8_t PLAIN_CUBE = static_cast<uint8_t>(BlockModelType::BLOCK) + 1;
    constexpr uint8_t GLASS_CUBE = static_cast<uint8_t>(BlockModelType::TRANSLUCENT) + 1;
    for (int x = from.x; x < to.x; ++x) {
        for (int row = from.y; row < to.y; ++row) {
            for (int z = from.z; z < to.z; ++z) {
                uint8_t code = codes[BuildWindow::PaddedIndex(x, row, z)];
                // Blocks with their own mesh are drawn elsewhere, so the box skips them.
                if (code == 0 || (code & BuildWindow::OWN_MESH)) continue;
                if (useInner && (window.Inner(row, z) >> x & 1u)) continue;
                // Dropping the flags lets solid and other groups match the same cube type.
                uint8_t type = code & BuildWindow::TYPE_BITS;
                if (type == PLAIN_CUBE) {
                    DrawBlock(window, x, row, z, solid, BlockModelType::BLOCK, useInner);
                } else if (type == GLASS_CUBE && translucent) {
                    DrawBlock(window, x, row, z, *translucent, BlockModelType::TRANSLUCENT, useInner);
                }
            }
        }
    }
}

// The arrays have to be emptied together, since new indices are counted from the number of
// positions.
void ChunkMesher::Reset(engine::MeshData& mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uv0.clear();
    mesh.colors.clear();
    mesh.indices.clear();
    mesh.submeshes.clear();
}

}  // namespace game
