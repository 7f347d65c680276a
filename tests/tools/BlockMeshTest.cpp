// The generated block meshes: every listed model is there, faces point out, texture coordinates
// stay inside the tiles the loader expects, and the shapes other code relies on keep their size.
#include <cmath>
#include <map>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/MeshFile.h"
#include "tests/tools/ArtFiles.h"

namespace {

using namespace art_test;
constexpr float TILE = 1.0f / 32.0f;
constexpr float EPS = 1e-4f;

engine::MeshData Load(const std::string& path) {
    return engine::MeshFile::Decode(ReadBytes(ResourceDir() / (path + ".mesh")), path);
}

// The tile a triangle's texture coordinates lie in, or (-1, -1) when they straddle tiles.
std::pair<int, int> TileOf(const engine::MeshData& m, std::size_t first) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (std::size_t k = 0; k < 3; ++k) lo = glm::min(lo, m.uv0[m.indices[first + k]]), hi = glm::max(hi, m.uv0[m.indices[first + k]]);
    const int u = int(std::floor(lo.x / TILE + EPS)), v = int(std::floor(lo.y / TILE + EPS));
    if (hi.x > (u + 1) * TILE + EPS || hi.y > (v + 1) * TILE + EPS) return {-1, -1};
    return {u, v};
}

TEST(BlockMeshes, EveryTriangleFacesTheWayItsNormalSays) {
    std::vector<std::string> paths;
    for (const char* list : {"models.txt", "prefabs.txt"})
        for (const std::string& name : ReadLines(ArtDir() / list)) paths.push_back("Models/Blocks/" + name);
    for (const char* p : {"Models/Chests/chest", "Models/Characters/human", "Models/Characters/cat", "Models/Characters/cow"})
        paths.push_back(p);
    for (const std::string& path : paths) {
        const engine::MeshData m = Load(path);
        ASSERT_FALSE(m.indices.empty()) << path;
        ASSERT_EQ(m.normals.size(), m.positions.size()) << path;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
            // Clockwise front faces: the outward normal is cross(b - a, c - a).
            const glm::vec3 wound = glm::normalize(glm::cross(b - a, c - a));
            ASSERT_GT(glm::dot(wound, m.normals[m.indices[i]]), 0.999f) << path << " triangle " << i / 3;
        }
    }
}

TEST(BlockMeshes, APlainBoxHasItsSixFacesPointingOutOfIt) {
    const engine::MeshData slab = Load("Models/Blocks/slab");
    EXPECT_EQ(slab.positions.size(), 24u);
    EXPECT_EQ(slab.bounds.Min(), glm::vec3(-0.5f, 0.0f, -0.5f));
    EXPECT_EQ(slab.bounds.Max(), glm::vec3(0.5f, 0.5f, 0.5f));
    const glm::vec3 centre(0.0f, 0.25f, 0.0f);
    std::map<std::string, int> directions;
    for (std::size_t i = 0; i < slab.indices.size(); i += 3) {
        const glm::vec3 a = slab.positions[slab.indices[i]], b = slab.positions[slab.indices[i + 1]], c = slab.positions[slab.indices[i + 2]];
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << i / 3 << " faces into the box";
        directions[std::to_string(int(std::lround(n.x))) + std::to_string(int(std::lround(n.y))) + std::to_string(int(std::lround(n.z)))]++;
    }
    EXPECT_EQ(directions.size(), 6u);
    for (const auto& [direction, triangles] : directions) EXPECT_EQ(triangles, 2) << direction;
}

TEST(BlockMeshes, PrefabsStayInsideTheFirstTileSoTheMaterialTileCanBeAdded) {
    for (const std::string& name : ReadLines(ArtDir() / "prefabs.txt")) {
        const engine::MeshData m = Load("Models/Blocks/" + name);
        for (const glm::vec2& uv : m.uv0) {
            ASSERT_GE(uv.x, -EPS) << name;
            ASSERT_GE(uv.y, -EPS) << name;
            ASSERT_LE(uv.x, TILE + EPS) << name;
            ASSERT_LE(uv.y, TILE + EPS) << name;
        }
    }
    // Texels keep their size: the half-height slab shows the lower half of the tile on its sides.
    const engine::MeshData slab = Load("Models/Blocks/slab");
    float topOfSides = 0;
    for (std::size_t v = 0; v < slab.positions.size(); ++v)
        if (std::abs(slab.normals[v].y) < 0.5f) topOfSides = std::max(topOfSides, slab.uv0[v].y);
    EXPECT_NEAR(topOfSides, TILE / 2, EPS);
}

TEST(BlockMeshes, ModelTrianglesEachShowOneNamedTileOfTheAtlas) {
    const nlohmann::ordered_json tiles = ReadJson(ArtDir() / "tiles.json");
    std::map<std::pair<int, int>, std::string> named;
    for (const auto& [name, t] : tiles.items()) named[{t["u"].get<int>(), t["v"].get<int>()}] = name;
    for (const std::string& name : ReadLines(ArtDir() / "models.txt")) {
        const engine::MeshData m = Load("Models/Blocks/" + name);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const auto tile = TileOf(m, i);
            ASSERT_NE(tile.first, -1) << name << " triangle " << i / 3 << " straddles tiles";
            ASSERT_TRUE(named.count(tile)) << name << " shows unnamed tile " << tile.first << "," << tile.second;
        }
    }
    // The red bed's blanket shows the red fabric tile.
    const engine::MeshData bed = Load("Models/Blocks/red_bed");
    bool red = false;
    for (std::size_t i = 0; i < bed.indices.size(); i += 3) red = red || named[TileOf(bed, i)] == "fabric_red";
    EXPECT_TRUE(red);
}

TEST(BlockMeshes, ShapesOtherCodeReliesOnKeepTheirBounds) {
    struct Expected {
        const char* path;
        glm::vec3 min, max;
    };
    // Doors stand open about their hinge at the origin, the leaf along -z; closed (turned -90
    // degrees) and shifted by 0.40625 along their own x and z, the leaf lies across the cell.
    // Windows face -x, their pane across the cell near that face, which the layouts turn out of
    // the wall. Rugs cover their cell, so neighbouring rug cells make one carpet. Characters stand
    // on their origin.
    const Expected cases[] = {
        {"Models/Blocks/oak_door", {-1.5f / 16, 0, -13.0f / 16}, {1.5f / 16, 2, 0}},
        {"Models/Blocks/red_bed", {-0.5f, 0, -0.5f}, {0.5f, 15.0f / 16, 0.5f}},
        {"Models/Blocks/stairs", {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
        {"Models/Blocks/white_window", {-7.5f / 16, 0, -0.5f}, {-5.5f / 16, 1, 0.5f}},
        {"Models/Blocks/red_rug", {-0.5f, 0, -0.5f}, {0.5f, 0.5f / 16, 0.5f}},
        {"Models/Characters/human", {-5.0f / 16, 0, -3.0f / 16}, {5.0f / 16, 23.0f / 16, 3.0f / 16}},
    };
    for (const Expected& e : cases) {
        const engine::MeshData m = Load(e.path);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(m.bounds.Min()[k], e.min[k], EPS) << e.path << " axis " << k;
            EXPECT_NEAR(m.bounds.Max()[k], e.max[k], EPS) << e.path << " axis " << k;
        }
    }
}

} // namespace
