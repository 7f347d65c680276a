// Rebuilding the chunk meshes of a full building window: four floors of ten rows (tiles, an outer
// wall ring with glass windows, inner walls with doors, furniture, ceilings) over all 40 rows,
// meshed as the 16 chunks (8 solid, 8 translucent) with hidden faces removed and corner shading.
// The baseline writes the same number of vertices and indices into the same kind of lists, which
// is the least any mesher producing this mesh can do; the mesher aims to stay within 4 times it.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/core/MeshData.h"
#include "game/construction/BuildWindow.h"
#include "game/construction/ChunkMesher.h"
#include "game/construction/ChunkMeshes.h"

namespace {

using game::BlockGroup;
using game::BlockInfo;
using game::BlockModelType;
using game::BuildWindow;
using game::MeshBlock;

constexpr int FLOOR_ROWS = 10;
// Chunk split and upper bound that make the 16 chunks cover all 40 rows.
constexpr int HEIGHT = 20;
constexpr int OFFSET = 20;

std::shared_ptr<MeshBlock> Kind(BlockModelType type, BlockGroup group, int tile, bool ownMesh = false) {
    auto kind = std::make_shared<MeshBlock>();
    kind->type = type;
    kind->group = group;
    kind->texture = game::TextureParam({tile % 32, tile / 32});
    if (ownMesh) kind->mesh = std::make_shared<engine::MeshData>();
    return kind;
}

BuildWindow& Building() {
    static BuildWindow window = [] {
        BuildWindow w;
        auto tile = Kind(BlockModelType::BLOCK, BlockGroup::SOLID, 3);
        auto brick = Kind(BlockModelType::BLOCK, BlockGroup::SOLID, 7);
        auto plaster = Kind(BlockModelType::BLOCK, BlockGroup::SOLID, 12);
        auto glass = Kind(BlockModelType::TRANSLUCENT, BlockGroup::TRANSLUCENT, 20);
        auto door = Kind(BlockModelType::DOOR, BlockGroup::DOOR, 0, true);
        auto sofa = Kind(BlockModelType::CUSTOM, BlockGroup::FURNITURE, 0, true);
        auto put = [&w](const std::shared_ptr<MeshBlock>& kind, int x, int row, int z) {
            game::BlockType cell;
            cell.x = x;
            cell.z = z;
            w.Set(x, row, z, BlockInfo(kind, cell, "block", false));
        };
        for (int base = 0; base + FLOOR_ROWS <= BuildWindow::ROWS; base += FLOOR_ROWS) {
            for (int x = 2; x < 28; ++x) {
                for (int z = 2; z < 28; ++z) {
                    put(tile, x, base, z);
                    put(tile, x, base + FLOOR_ROWS - 1, z);  // ceiling
                    bool ring = x == 2 || z == 2 || x == 27 || z == 27;
                    bool cross = x == 14 || z == 14;
                    for (int row = base + 1; row < base + FLOOR_ROWS - 1; ++row) {
                        int level = row - base;
                        if (ring) {
                            bool window = level >= 3 && level <= 5 && (x + z) % 3 == 0;
                            put(window ? glass : brick, x, row, z);
                        } else if (cross) {
                            bool doorway = (x + z) % 7 == 0 && level <= 3;
                            if (doorway) {
                                if (level == 1) put(door, x, row, z);
                            } else {
                                put(plaster, x, row, z);
                            }
                        } else if (level == 1 && (x * 7 + z * 3) % 11 == 0) {
                            put(sofa, x, row, z);
                        }
                    }
                }
            }
        }
        return w;
    }();
    return window;
}

size_t Faces(const std::array<engine::MeshData, 16>& meshes) {
    size_t faces = 0;
    for (const engine::MeshData& mesh : meshes) faces += mesh.indices.size() / 6;
    return faces;
}

void MeshAll(const BuildWindow& window, std::array<engine::MeshData, 16>& meshes) {
    for (int chunk = 0; chunk < 8; ++chunk) {
        glm::ivec3 from, to;
        game::ChunkMeshes::CalculateBounds(chunk, HEIGHT, OFFSET, from, to);
        game::ChunkMesher::Reset(meshes[chunk]);
        game::ChunkMesher::Reset(meshes[8 + chunk]);
        game::ChunkMesher::DrawBox(window, from, to, meshes[chunk], &meshes[8 + chunk]);
    }
}

// The mesher alone: 16 chunk meshes filled into reused lists.
void BM_MeshFullWindow(benchmark::State& state) {
    const BuildWindow& window = Building();
    std::array<engine::MeshData, 16> meshes;
    for (auto _ : state) {
        MeshAll(window, meshes);
        benchmark::DoNotOptimize(meshes[0].positions.data());
        benchmark::ClobberMemory();
    }
    state.counters["faces"] = static_cast<double>(Faces(meshes));
}
BENCHMARK(BM_MeshFullWindow)->Unit(benchmark::kMicrosecond);

// The same face count written as plain vertex and index bytes into the same lists.
void BM_WriteSameBytes(benchmark::State& state) {
    std::array<engine::MeshData, 16> meshes;
    MeshAll(Building(), meshes);
    const size_t faces = Faces(meshes);
    engine::MeshData out;
    for (auto _ : state) {
        game::ChunkMesher::Reset(out);
        for (size_t f = 0; f < faces; ++f) {
            float at = static_cast<float>(f);
            uint32_t a = static_cast<uint32_t>(out.positions.size());
            for (int k = 0; k < 4; ++k) {
                out.positions.emplace_back(at, k, at);
                out.normals.emplace_back(0.0f, 1.0f, 0.0f);
                out.uv0.emplace_back(at, static_cast<float>(k));
                out.colors.emplace_back(1.0f, 0.0f, 0.0f, 1.0f);
            }
            for (uint32_t i : {a, a + 2, a + 1, a + 2, a + 3, a + 1}) out.indices.push_back(i);
        }
        benchmark::DoNotOptimize(out.positions.data());
        benchmark::ClobberMemory();
    }
    state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMicrosecond);

// The whole late-frame rebuild of all 16 chunks, including handing the data to the meshes.
void BM_RebuildChunkMeshes(benchmark::State& state) {
    const BuildWindow& window = Building();
    game::ChunkMeshes chunks;
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) chunks.RedrawChunk(i);
        chunks.Rebuild(window, HEIGHT, OFFSET);
    }
}
BENCHMARK(BM_RebuildChunkMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
