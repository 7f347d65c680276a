/*
 * Checks the vertex data of a painting's mesh, then what a block's renderer holds after the block
 * is painted. The mesh tests read the arrays by position, so they depend on the order in which
 * quads and corners are emitted: four vertices per quad, with the picture at vertices 4 to 7. The
 * last test starts from a renderer without mesh or material and sees CreatePainting fill in both.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/construction/PaintingCreator.h"

namespace game {
namespace {

TEST(PaintingCreatorTest, APaintingIsAFramedSlabOnThePlusXSideWithItsPictureFacingMinusX) {
    engine::MeshData mesh = PaintingCreator::PaintingMesh(0);
    // Five quads give 5 x 4 = 20 vertices and 5 x 6 = 30 indices; the side facing -y has no quad.
    EXPECT_EQ(mesh.positions.size(), 20u);
    EXPECT_EQ(mesh.indices.size(), 30u);
    EXPECT_EQ(mesh.uv0.size(), 20u);
    // The second quad is the picture: tile (0, 0) of the 8 x 8 atlas, facing -x.
    EXPECT_EQ(mesh.uv0[4], glm::vec2(0, 0));
    // Multiples of 0.125 are exact in a float, so texture coordinates compare with plain equality,
    // while the normals below get a tolerance.
    EXPECT_EQ(mesh.uv0[5], glm::vec2(0.125f, 0));
    EXPECT_EQ(mesh.uv0[6], glm::vec2(0, 0.125f));
    EXPECT_EQ(mesh.uv0[7], glm::vec2(0.125f, 0.125f));
    const glm::vec3 outward[] = {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    for (int quad = 0; quad < 5; ++quad) {
        for (int corner = 0; corner < 4; ++corner) {
            glm::vec3 normal = mesh.normals[static_cast<size_t>(quad * 4 + corner)];
            EXPECT_NEAR(glm::length(normal - outward[quad]), 0.0f, 1e-5f) << "quad " << quad;
        }
    }
    // The frame's texture is the atlas's last tile.
    EXPECT_EQ(mesh.uv0[0], glm::vec2(7 * 0.125f, 7 * 0.125f));
    for (const glm::vec3& p : mesh.positions) {
        EXPECT_GE(p.x, PaintingCreator::FRONT_X);
        EXPECT_LE(p.x, 0.5f);
    }
}

TEST(PaintingCreatorTest, PicturesAreTakenRowByRowFromTheFirstTile) {
    // Picture 9 is column 9 % 8 = 1 of row 9 / 8 = 1; picture 7 is still in row 0.
    EXPECT_EQ(PaintingCreator::PaintingMesh(9).uv0[4], glm::vec2(0.125f, 0.125f));
    EXPECT_EQ(PaintingCreator::PaintingMesh(7).uv0[4], glm::vec2(7 * 0.125f, 0));
}

TEST(PaintingCreatorTest, ABlockGetsItsOwnPaintingMeshAndThePaintingMaterial) {
    engine::Scene scene;
    engine::GameObject* block = scene.CreateObject("painting");
    auto* renderer = block->AddComponent<engine::MeshRenderer>(nullptr, nullptr);
    PaintingCreator painter;
    painter.material = std::make_shared<engine::Material>(engine::Shader::Find("Lit"), "painting");
    painter.CreatePainting(*block);
    ASSERT_NE(renderer->mesh, nullptr);
    EXPECT_EQ(renderer->mesh->Data().uv0[4], glm::vec2(0, 0)) << "one picture: always tile (0, 0)";
    EXPECT_EQ(renderer->SharedMaterial(), painter.material);
    auto first = renderer->mesh;
    painter.CreatePainting(*block);
    EXPECT_NE(renderer->mesh, first) << "each painting has a mesh of its own";
}

}  // namespace
}  // namespace game
