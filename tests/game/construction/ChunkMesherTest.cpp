/*
 * Places a few blocks in an empty window, meshes the whole window and compares the result face by
 * face. Faces are looked up by a key made of the cell and the side, such as "(5,2,7)top", so a
 * failure names the face that is missing or extra. The first tests settle which faces exist, the
 * middle ones how dark each corner is, and the last how inner marks remove faces. Each case starts
 * from a fresh window, because a leftover block would change both the faces and the shading of its
 * neighbours.
 */
#include "game/construction/ChunkMesher.h"

#include <gtest/gtest.h>

#include "tests/game/construction/ConstructionFixture.h"
#include "tests/game/construction/MeshFaces.h"

namespace game {
namespace {

using testing::Faces;
using testing::FaceKeys;
using testing::Put;

// Meshes all 30 x 40 x 30 cells in one call, so no face is lost to a box limit inside the window.
// Translucent cubes go to the glass mesh, which a test passes only when it looks at them.
engine::MeshData Solid(const BuildWindow& window, bool useInner = false, engine::MeshData* glass = nullptr) {
    engine::MeshData solid;
    ChunkMesher::DrawBox(window, {0, 0, 0}, {30, 40, 30}, solid, glass, useInner);
    return solid;
}

TEST(ChunkMesherTest, OneCubeHasFiveOutwardFacesAndNoBottom) {
    BuildWindow window;
    Put(window, testing::PlainKind(), 5, 2, 7);
    engine::MeshData mesh = Solid(window);
    EXPECT_NO_THROW(mesh.Validate());
    // Five faces with four corners of their own: corners are not shared between faces, since each
    // face has its own texture tile and shades.
    EXPECT_EQ(mesh.VertexCount(), 20u);
    EXPECT_EQ(FaceKeys(mesh), (std::set<std::string>{"(5,2,7)-Z", "(5,2,7)-X", "(5,2,7)top", "(5,2,7)+Z",
                                                     "(5,2,7)+X"}));
    for (const auto& [key, face] : Faces(mesh)) {
        EXPECT_TRUE(face.outward) << key;
        for (const auto& [corner, shade] : face.shades) EXPECT_FLOAT_EQ(shade, 1.0f) << key;
        bool top = face.side == "top";
        // Top tile (2, 5) on the top face, side tile (7, 1) on the others, in 1/32 steps.
        glm::vec2 tile = top ? glm::vec2(2, 5) : glm::vec2(7, 1);
        // Tile (2, 5) runs from (0.0625, 0.15625) to (0.09375, 0.1875). Steps of 1/32 are exact in
        // a float, so plain equality holds here.
        EXPECT_EQ(face.uvMin, tile / 32.0f) << key;
        EXPECT_EQ(face.uvMax, (tile + 1.0f) / 32.0f) << key;
    }
    // The cell spans x 4.5..5.5, rows 2..3, z 6.5..7.5.
    EXPECT_NO_THROW(Faces(mesh).at("(5,2,7)top").ShadeAt(4.5f, 3.0f, 6.5f));
    // The lookup itself is the check: it throws when the face has no corner at that position. This
    // pins the -Z face to the low z side of the cell.
    EXPECT_NO_THROW(Faces(mesh).at("(5,2,7)-Z").ShadeAt(5.5f, 2.0f, 6.5f));
}

TEST(ChunkMesherTest, TouchingCubesShareNoFace) {
    BuildWindow window;
    auto plain = testing::PlainKind();
    Put(window, plain, 5, 2, 7);
    Put(window, plain, 6, 2, 7);
    EXPECT_EQ(FaceKeys(Solid(window)).size(), 8u);  // 2 x 5 minus the two faces between them
    Put(window, plain, 5, 3, 7);  // on top of the first
    std::set<std::string> keys = FaceKeys(Solid(window));
    EXPECT_EQ(keys.size(), 12u);  // 3 x 5 minus the two shared x faces and the covered top
    for (const char* hidden : {"(5,2,7)+X", "(6,2,7)-X", "(5,2,7)top"}) EXPECT_EQ(keys.count(hidden), 0u) << hidden;
    // The top has moved up to the new cube, whose own bottom is not drawn, so the stack still
    // shows one top over that cell.
    EXPECT_EQ(keys.count("(5,3,7)top"), 1u);
}

// A cube may drop a face only where its neighbour surely covers it. These kinds can be seen
// through or past, so dropping the face would leave a hole in the wall.
TEST(ChunkMesherTest, CubesKeepTheirFacesTowardsOtherModelTypes) {
    struct Case {
        const char* name;
        std::shared_ptr<MeshBlock> neighbour;
    } cases[] = {
        {"glass", testing::GlassKind()},
        {"door", testing::Kind(BlockModelType::DOOR, BlockGroup::DOOR, true)},
        {"painting", testing::Kind(BlockModelType::PAINTING, BlockGroup::FURNITURE)},
        {"furniture", testing::Kind(BlockModelType::CUSTOM, BlockGroup::FURNITURE, true)},
    };
    for (const Case& c : cases) {
        BuildWindow window;
        Put(window, testing::PlainKind(), 5, 2, 7);
        Put(window, c.neighbour, 6, 2, 7);
        Put(window, c.neighbour, 5, 3, 7);
        engine::MeshData glass;
        std::set<std::string> keys = FaceKeys(Solid(window, false, &glass));
        EXPECT_EQ(keys.count("(5,2,7)+X"), 1u) << c.name;
        EXPECT_EQ(keys.count("(5,2,7)top"), 1u) << c.name;
        if (c.neighbour->type == BlockModelType::TRANSLUCENT) {
            // The glass cubes go to their own mesh and keep their faces towards the plain cube.
            std::set<std::string> glassKeys = FaceKeys(glass);
            EXPECT_EQ(glassKeys.count("(6,2,7)-X"), 1u);
            // The two glass cubes at (6, 2, 7) and (5, 3, 7) meet only along an edge, so neither
            // hides a face of the other: 2 x 5.
            EXPECT_EQ(glassKeys.size(), 10u);
        } else {
            EXPECT_EQ(glass.VertexCount(), 0u) << c.name;
        }
    }
}

TEST(ChunkMesherTest, GlassCubesShareNoFaceAndOwnMeshesAreNotDrawn) {
    BuildWindow window;
    auto glass = testing::GlassKind();
    Put(window, glass, 3, 0, 3);
    Put(window, glass, 3, 0, 4);
    // Same type and group as the glass cubes, but with a mesh of its own, so the mesher must leave
    // it out. Drawn as a cube it would add five faces to the eight expected below.
    auto glassWithMesh = testing::Kind(BlockModelType::TRANSLUCENT, BlockGroup::TRANSLUCENT, true);
    Put(window, glassWithMesh, 10, 0, 10);
    engine::MeshData translucent;
    EXPECT_EQ(Solid(window, false, &translucent).VertexCount(), 0u);
    std::set<std::string> keys = FaceKeys(translucent);
    EXPECT_EQ(keys.size(), 8u);
    EXPECT_EQ(keys.count("(3,0,3)+Z"), 0u);
    EXPECT_EQ(keys.count("(3,0,4)-Z"), 0u);
}

// Columns 0 and 29 and row 39 are the last ones of the window, so the cells beyond them do not
// exist. They must count as empty, both for hiding faces and for shading.
TEST(ChunkMesherTest, CubesOnTheWindowEdgeAndTopRowKeepTheirOuterFaces) {
    BuildWindow window;
    auto plain = testing::PlainKind();
    Put(window, plain, 0, 39, 0);
    Put(window, plain, 29, 0, 29);
    auto faces = Faces(Solid(window));
    for (const char* key : {"(0,39,0)-X", "(0,39,0)-Z", "(0,39,0)top", "(29,0,29)+X", "(29,0,29)+Z"}) {
        EXPECT_EQ(faces.count(key), 1u) << key;
    }
    // The corners of this top would be darkened by row 40, which is outside the window, so they
    // stay fully lit.
    for (const auto& [corner, shade] : faces.at("(0,39,0)top").shades) EXPECT_FLOAT_EQ(shade, 1.0f);
}

// Corner shading: which neighbours darken which corner of the cube at (5, 1, 5).
TEST(ChunkMesherTest, SideFaceCornersDarkenBySolidCellsInFront) {
    // Solid for the shading, yet with its own mesh, so it darkens corners without adding faces of
    // its own to the mesh under test.
    auto solidOwnMesh = testing::Kind(BlockModelType::CUSTOM, BlockGroup::SOLID, true);
    struct Case {
        const char* name;
        std::vector<glm::ivec3> occluders;
        // -Z face corners (4.5,1), (5.5,1), (4.5,2), (5.5,2) at z 4.5.
        float v1, v2, v3, v4;
    } cases[] = {
        {"none", {}, 1, 1, 1, 1},
        {"below in front", {{5, 0, 4}}, .5f, .5f, 1, 1},
        {"beside in front", {{6, 1, 4}}, 1, .5f, 1, .5f},
        {"both", {{5, 0, 4}, {6, 1, 4}}, .5f, .3f, 1, .5f},
    };
    // A corner is darkened by the cells that touch it. In the case "both", (5, 0, 4) touches the
    // two lower corners and (6, 1, 4) the two at x 5.5; they meet at (5.5, 1), which drops to .3,
    // while (4.5, 2) touches neither and stays 1.
    for (const Case& c : cases) {
        BuildWindow window;
        Put(window, testing::PlainKind(), 5, 1, 5);
        for (glm::ivec3 at : c.occluders) Put(window, solidOwnMesh, at.x, at.y, at.z);
        testing::Face face = Faces(Solid(window)).at("(5,1,5)-Z");
        EXPECT_FLOAT_EQ(face.ShadeAt(4.5f, 1, 4.5f), c.v1) << c.name;
        EXPECT_FLOAT_EQ(face.ShadeAt(5.5f, 1, 4.5f), c.v2) << c.name;
        EXPECT_FLOAT_EQ(face.ShadeAt(4.5f, 2, 4.5f), c.v3) << c.name;
        EXPECT_FLOAT_EQ(face.ShadeAt(5.5f, 2, 4.5f), c.v4) << c.name;
    }
}

// The model type is the same throughout and only the group changes. The cells used include ones
// that do darken a corner when their group is SOLID, so full light here comes from the group
// alone.
TEST(ChunkMesherTest, OnlySolidGroupsDarkenCorners) {
    for (BlockGroup group : {BlockGroup::FURNITURE, BlockGroup::DOOR, BlockGroup::TRANSLUCENT, BlockGroup::NPC}) {
        BuildWindow window;
        Put(window, testing::PlainKind(), 5, 1, 5);
        auto other = testing::Kind(BlockModelType::CUSTOM, group, true);
        // In front of the -Z face below and beside, beside the -X face, and above a top corner.
        Put(window, other, 4, 1, 5);
        Put(window, other, 5, 0, 4);
        Put(window, other, 6, 1, 4);
        Put(window, other, 4, 2, 4);
        for (const auto& [key, face] : Faces(Solid(window))) {
            for (const auto& [corner, shade] : face.shades) EXPECT_FLOAT_EQ(shade, 1.0f) << key;
        }
    }
}

TEST(ChunkMesherTest, TopCornersDarkenFromTheRowAbove) {
    auto solid = testing::Kind(BlockModelType::CUSTOM, BlockGroup::SOLID, true);
    struct Case {
        const char* name;
        std::vector<glm::ivec2> above;  // (dx, dz) in the row above the cube at (5, 1, 5)
        float lowLow, highLow, lowHigh, highHigh;  // corners (-x,-z), (+x,-z), (-x,+z), (+x,+z)
    } cases[] = {
        {"one diagonal", {{-1, -1}}, .5f, 1, 1, 1},
        {"one edge", {{1, 0}}, 1, .5f, 1, .5f},
        {"all around", {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}, .5f, .5f, .5f, .3f},
        {"far corner only", {{1, 1}}, 1, 1, 1, .5f},
    };
    for (const Case& c : cases) {
        BuildWindow window;
        Put(window, testing::PlainKind(), 5, 1, 5);
        // The offsets are (dx, dz), so the second component, named y by glm, moves along z; the
        // row is fixed at 2. The edge cell (1, 0) touches both corners at x 5.5, a diagonal cell
        // just one.
        for (glm::ivec2 d : c.above) Put(window, solid, 5 + d.x, 2, 5 + d.y);
        testing::Face top = Faces(Solid(window)).at("(5,1,5)top");
        EXPECT_FLOAT_EQ(top.ShadeAt(4.5f, 2, 4.5f), c.lowLow) << c.name;
        EXPECT_FLOAT_EQ(top.ShadeAt(5.5f, 2, 4.5f), c.highLow) << c.name;
        EXPECT_FLOAT_EQ(top.ShadeAt(4.5f, 2, 5.5f), c.lowHigh) << c.name;
        EXPECT_FLOAT_EQ(top.ShadeAt(5.5f, 2, 5.5f), c.highHigh) << c.name;
    }
}

TEST(ChunkMesherTest, InnerMarksHideCellsAndTheFacesTowardsThem) {
    BuildWindow window;
    auto plain = testing::PlainKind();
    // A 3 x 1 x 3 slab whose middle cell is marked inner and empty beside the wall at x 8.
    for (int x = 4; x <= 6; ++x) {
        for (int z = 4; z <= 6; ++z) Put(window, plain, x, 1, z);
    }
    // The middle cell is now empty but marked, as in a hollow floor. Its mark alone decides
    // whether the four faces around the hole are drawn.
    window.Empty(5, 1, 5);
    window.MarkInner(5, 1, 5);
    std::set<std::string> withInner = FaceKeys(Solid(window, true));
    std::set<std::string> without = FaceKeys(Solid(window, false));
    for (const char* key : {"(4,1,5)+X", "(6,1,5)-X", "(5,1,4)+Z", "(5,1,6)-Z"}) {
        EXPECT_EQ(without.count(key), 1u) << key;
        EXPECT_EQ(withInner.count(key), 0u) << key;
    }
    // The ring has 8 tops, 12 outer sides and 4 sides towards the hole: 24 faces without the marks
    // and 20 with them. The difference shows that nothing else was removed.
    EXPECT_EQ(without.size() - withInner.size(), 4u);
    // A marked cell that holds a cube is not drawn at all when inner marks apply.
    Put(window, plain, 5, 1, 5);
    // The mark set earlier still applies after a block is put into the cell, so the mark wins over
    // the block.
    EXPECT_EQ(FaceKeys(Solid(window, true)).count("(5,1,5)top"), 0u);
}

}  // namespace
}  // namespace game
