/*
 * Checks the single cube component: its geometry, its texture tiles and the mesh it hands to the
 * renderer beside it. Each test builds a small scene, gives the cube a kind through SetType or by
 * writing its type, and reads the faces back from the mesh data. Faces are looked up by a key made
 * of cell and direction, so vertex order does not matter.
 */
#include "game/construction/CubeMesh.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/construction/ConstructionFixture.h"
#include "tests/game/construction/MeshFaces.h"

namespace game {
namespace {

// Members are initialised in declaration order, so the renderer is already on the object when the
// cube is added.
struct CubeFixture {
    engine::Scene scene;
    engine::GameObject* object = scene.CreateObject("cube");
    engine::MeshRenderer* renderer = object->AddComponent<engine::MeshRenderer>();
    CubeMesh* cube = object->AddComponent<CubeMesh>();
};

TEST(CubeMeshTest, ACubeHasSixOutwardFacesOnItsBottomCentre) {
    CubeFixture f;
    ASSERT_EQ(f.renderer->mesh, f.cube->OwnMesh());
    const engine::MeshData& data = f.cube->OwnMesh()->Data();
    EXPECT_EQ(data.VertexCount(), 24u);
    std::set<std::string> keys = testing::FaceKeys(data);
    EXPECT_EQ(keys, (std::set<std::string>{"(0,0,0)-Z", "(0,0,0)-X", "(0,0,0)top", "(0,0,0)+Z", "(0,0,0)+X",
                                           "(0,0,0)bottom"}));
    for (const auto& [key, face] : testing::Faces(data)) EXPECT_TRUE(face.outward) << key;
}

TEST(CubeMeshTest, TilesComeFromTheKindAndFollowItsChanges) {
    CubeFixture f;
    f.cube->SetType(testing::PlainKind());  // top (2, 5), side (7, 1)
    auto faces = testing::Faces(f.cube->OwnMesh()->Data());
    for (const char* flat : {"(0,0,0)top", "(0,0,0)bottom"}) {
        // The atlas has 32 tiles a side, so tile (2, 5) starts at (0.0625, 0.15625). Division by
        // 32 is exact in binary here, which allows exact comparison.
        EXPECT_EQ(faces.at(flat).uvMin, glm::vec2(2, 5) / 32.0f);
        EXPECT_EQ(faces.at(flat).uvMax, glm::vec2(3, 6) / 32.0f);
    }
    EXPECT_EQ(faces.at("(0,0,0)+X").uvMin, glm::vec2(7, 1) / 32.0f);
    EXPECT_EQ(faces.at("(0,0,0)-Z").uvMax, glm::vec2(8, 2) / 32.0f);

    // A kind with its own mesh is shown as that mesh; back to a plain kind, the cube returns retiled.
    auto sofa = testing::Kind(BlockModelType::CUSTOM, BlockGroup::FURNITURE, true);
    f.cube->SetType(sofa);
    EXPECT_EQ(f.renderer->mesh, CubeMesh::MeshOfKind(*sofa));
    // Asking twice must give the same pointer: a kind's mesh is not built again on each call.
    EXPECT_EQ(CubeMesh::MeshOfKind(*sofa), CubeMesh::MeshOfKind(*sofa));
    auto grass = testing::Kind(BlockModelType::BLOCK, BlockGroup::SOLID, false, TextureParam({4, 4}));
    f.cube->SetType(grass);
    EXPECT_EQ(f.renderer->mesh, f.cube->OwnMesh());
    EXPECT_EQ(testing::Faces(f.cube->OwnMesh()->Data()).at("(0,0,0)top").uvMin, glm::vec2(4, 4) / 32.0f);
}

TEST(CubeMeshTest, APooledCubeTakesItsKindsTilesWhenSwitchedOn) {
    CubeFixture f;
    f.cube->SetType(testing::PlainKind());
    f.object->SetActive(false);
    // Written directly instead of through SetType, so the mesh keeps the old tiles until the
    // object is activated.
    f.cube->type = testing::Kind(BlockModelType::BLOCK, BlockGroup::SOLID, false, TextureParam({9, 3}));
    EXPECT_EQ(testing::Faces(f.cube->OwnMesh()->Data()).at("(0,0,0)top").uvMin, glm::vec2(2, 5) / 32.0f);
    f.object->SetActive(true);
    EXPECT_EQ(testing::Faces(f.cube->OwnMesh()->Data()).at("(0,0,0)top").uvMin, glm::vec2(9, 3) / 32.0f);
}

}  // namespace
}  // namespace game
