/*
 * Checks mesh data built by hand: normals, bounds, validation, submeshes and the merging of
 * several meshes. Most tests start from a fresh FrontQuad, change one thing and compare the
 * outcome. Triangles are wound clockwise as seen from the front, and a submesh is a start and a
 * count in the shared index list, so index order carries meaning in most of the expectations.
 */
#include "engine/core/MeshData.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using engine::CombineInstance;
using engine::MeshData;
using engine::SubMesh;

namespace {

// A unit square in the z = 0 plane, its front facing -z (towards a camera at -z looking along +z):
// seen from there, 0 -> 1 -> 2 goes up then right, i.e. clockwise.
MeshData FrontQuad() {
    MeshData mesh;
    mesh.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    mesh.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    // Filled in here so that the quad has four normals, which the validation and combine tests
    // rely on.
    mesh.RecalculateNormals();
    return mesh;
}

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

TEST(MeshNormals, ClockwiseFrontFacesPointAtTheViewer) {
    const MeshData quad = FrontQuad();
    for (const glm::vec3& n : quad.normals) ExpectVec(n, {0, 0, -1});
}

TEST(MeshNormals, SharedVerticesAverageByArea) {
    // A roof ridge: a long gentle slope facing up-left and a short steep one facing up-right share
    // the top edge. Weighted by area they balance to straight up; a plain average of the two unit
    // face normals would lean right.
    MeshData mesh;
    // The long slope has the normal direction (-1, 4) and an area of sqrt(17), the steep one (1,
    // 1) and sqrt(2). Scaled by area they are exactly (-1, 4) and (1, 1), and their sum (0, 5)
    // points straight up. Vertex 2 belongs to the long slope alone and keeps its normal.
    mesh.positions = {{0, 1, 0}, {0, 1, 1}, {-4, 0, 1}, {-4, 0, 0}, {1, 0, 1}, {1, 0, 0}};
    mesh.indices = {0, 3, 2, 0, 2, 1, 0, 1, 4, 0, 4, 5};
    mesh.RecalculateNormals();
    ExpectVec(mesh.normals[0], {0, 1, 0});
    ExpectVec(mesh.normals[2], glm::normalize(glm::vec3(-1, 4, 0)));
}

TEST(MeshBounds, BoxAroundAllPositions) {
    MeshData mesh;
    mesh.RecalculateBounds();
    // With no positions the bounds are the default ones, not an inverted box left over from a
    // minimum and maximum search.
    EXPECT_EQ(mesh.bounds, engine::Bounds{});
    mesh.positions = {{1, 2, 3}, {-1, 5, 0}, {0, 0, 4}};
    mesh.RecalculateBounds();
    ExpectVec(mesh.bounds.Min(), {-1, 0, 0});
    ExpectVec(mesh.bounds.Max(), {1, 5, 4});
}

TEST(MeshValidate, NamesTheFault) {
    struct Case {
        const char* what;
        void (*breakIt)(MeshData&);
        const char* message;
    };
    // Each case damages its own copy of the valid quad with 4 vertices and 6 indices. The submesh
    // {3, 6} starts inside the list but would end at 9.
    const Case cases[] = {
        {"index past the vertices", [](MeshData& m) { m.indices[4] = 9; }, "index 4 is 9"},
        {"partial triangle", [](MeshData& m) { m.indices.pop_back(); }, "not a multiple of 3"},
        {"short normals", [](MeshData& m) { m.normals.pop_back(); }, "normals has 3 entries for 4"},
        {"short colours", [](MeshData& m) { m.colors = {glm::vec4(1)}; }, "colors has 1"},
        {"submesh past the end", [](MeshData& m) { m.submeshes = {{3, 6}}; }, "submesh at index 3"},
    };
    for (const Case& c : cases) {
        MeshData mesh = FrontQuad();
        c.breakIt(mesh);
        try {
            mesh.Validate();
            ADD_FAILURE() << c.what << " accepted";
        } catch (const engine::MeshError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
    }
    EXPECT_NO_THROW(FrontQuad().Validate());
}

TEST(MeshSubMeshes, WholeListUntilSplit) {
    MeshData mesh = FrontQuad();
    EXPECT_EQ(mesh.SubMeshCount(), 1u);
    EXPECT_EQ(mesh.GetSubMesh(0), (SubMesh{0, 6}));
    // The mesh had no explicit submesh until now. Adding one must first record the existing six
    // indices as submesh 0, otherwise the new range {6, 3} would become the first and the old
    // triangles would belong to none.
    mesh.AddSubMesh({1, 2, 3});
    ASSERT_EQ(mesh.SubMeshCount(), 2u);
    EXPECT_EQ(mesh.GetSubMesh(0), (SubMesh{0, 6}));
    EXPECT_EQ(mesh.GetSubMesh(1), (SubMesh{6, 3}));
    EXPECT_EQ(MeshData().SubMeshCount(), 0u);
}

TEST(MeshCombine, PlacesVerticesAndOffsetsIndices) {
    MeshData coloured = FrontQuad();
    coloured.colors.assign(4, glm::vec4(1, 0, 0, 1));
    const MeshData plain = FrontQuad();
    // By default the parts become one submesh. The second part's indices move up by the 4 vertices
    // before it, so 0, 1, 2 turns into 4, 5, 6, and its corner (1, 1, 0) lands at (6, 1, 0).
    const MeshData out = MeshData::Combine(
        {{&plain, glm::mat4(1.0f)}, {&coloured, glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0))}});
    ASSERT_EQ(out.VertexCount(), 8u);
    ExpectVec(out.positions[6], {6, 1, 0});
    EXPECT_EQ(out.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(out.colors[0], glm::vec4(1)); // no colours given: white
    EXPECT_EQ(out.colors[4], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(out.uv0[6], glm::vec2(1, 1));
    EXPECT_EQ(out.SubMeshCount(), 1u);
    ExpectVec(out.bounds.Min(), {0, 0, 0});
    ExpectVec(out.bounds.Max(), {6, 1, 0});
    // Without colours in any part the result has none either; white is filled in only when another
    // part brings colours.
    EXPECT_TRUE(MeshData::Combine({{&plain, glm::mat4(1.0f)}}).colors.empty());
}

TEST(MeshCombine, KeepsSubMeshesApartWhenAsked) {
    MeshData split = FrontQuad();
    split.indices = {0, 1, 2};
    split.AddSubMesh({0, 2, 3});
    // Passing false keeps the ranges apart, with starts at 0, 3, 6 and 9. The last one is {0, 2,
    // 3} of the second copy, moved up by 4 vertices.
    const MeshData out = MeshData::Combine({{&split, glm::mat4(1.0f)}, {&split, glm::mat4(1.0f)}}, false);
    ASSERT_EQ(out.submeshes.size(), 4u);
    EXPECT_EQ(out.submeshes[3], (SubMesh{9, 3}));
    EXPECT_EQ(std::vector<uint32_t>(out.indices.begin() + 9, out.indices.end()), (std::vector<uint32_t>{4, 6, 7}));
}

TEST(MeshCombine, NormalsFollowTheTransformAndMirrorsKeepFrontFaces) {
    const MeshData quad = FrontQuad();
    struct Case {
        const char* what;
        glm::mat4 transform;
    };
    // Uneven scaling needs normals transformed by the inverse transpose, since the plain matrix
    // would tilt them off the surface. A mirror reverses the winding, so its triangles have to be
    // turned round. Mirroring in z leaves the flat quad's positions as they are and flips just the
    // normal.
    const Case cases[] = {
        {"turned", glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0))},
        {"squashed", glm::scale(glm::rotate(glm::mat4(1.0f), 0.7f, glm::vec3(1, 1, 0)), glm::vec3(3, 0.5f, 1))},
        {"mirrored", glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1))},
        {"mirrored sideways", glm::scale(glm::mat4(1.0f), glm::vec3(-1, 2, 1))},
    };
    for (const Case& c : cases) {
        MeshData out = MeshData::Combine({{&quad, c.transform}});
        // Copied before the recalculation below overwrites them.
        const std::vector<glm::vec3> carried = out.normals;
        // The normals carried through the transform must agree with those the winding implies.
        out.RecalculateNormals();
        for (std::size_t v = 0; v < carried.size(); ++v) {
            // A dot product of 1 means two unit vectors with the same direction; a triangle left
            // with the wrong winding would give -1.
            EXPECT_NEAR(glm::dot(carried[v], out.normals[v]), 1.0f, 1e-4f) << c.what << " vertex " << v;
        }
    }
}
