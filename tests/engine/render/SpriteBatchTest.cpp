// Batching of interface pieces into as few draws as their overlaps allow.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

class SpriteBatchTest : public ::testing::Test {
protected:
    // Adds a rectangle piece of a key; its colour's red channel carries its number.
    void Add(const BatchKey& key, glm::vec2 min, glm::vec2 max) {
        float id = float(added++);
        glm::vec4 colour(id, 1, 1, 1);
        const SpriteVertex vertices[4] = {{min, {0, 0}, colour},
                                          {{min.x, max.y}, {0, 1}, colour},
                                          {max, {1, 1}, colour},
                                          {{max.x, min.y}, {1, 0}, colour}};
        const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        batch.Add(key, vertices, indices);
    }

    // The piece numbers in drawing order, and the key of each draw.
    std::vector<int> DrawnPieces() const {
        std::vector<int> order;
        const MeshData& data = batch.GetMesh()->Data();
        for (size_t i = 0; i < data.indices.size(); i += 6)
            order.push_back(int(data.colors[data.indices[i]].r));
        return order;
    }

    std::shared_ptr<Texture> TextureOf(int draw) const {
        return batch.Materials()[size_t(draw)]->GetTexture("_MainTex");
    }

    SpriteBatch batch;
    int added = 0;
    BatchKey a{Texture::Solid({255, 0, 0, 255})};
    BatchKey b{Texture::Solid({0, 255, 0, 255})};
};

struct OrderCase {
    const char* name;
    // Pieces in the order added: key 'a' or 'b', and a box.
    std::vector<std::pair<char, glm::vec4>> pieces;
    std::vector<int> drawn;
    int draws;
};

TEST_F(SpriteBatchTest, OverlappingPiecesKeepTheirOrderAndSeparateOnesShareDraws) {
    const glm::vec4 left{0, 0, 10, 10}, right{20, 0, 30, 10}, far{40, 0, 50, 10}, wide{0, 0, 50, 10};
    const OrderCase cases[] = {
        {"apart, alternating", {{'a', left}, {'b', right}, {'a', far}}, {0, 2, 1}, 2},
        {"stacked, alternating", {{'a', wide}, {'b', wide}, {'a', wide}}, {0, 1, 2}, 3},
        {"same key stacked", {{'a', wide}, {'a', left}, {'a', right}}, {0, 1, 2}, 1},
        // Icons over two backgrounds, labels over the icons: three layers, three draws.
        {"layers", {{'a', left}, {'b', left}, {'a', right}, {'b', right}, {'a', left}}, {0, 2, 1, 3, 4}, 3},
        // A piece over an earlier one of its own key stays in that draw even past other keys.
        {"same key over", {{'a', left}, {'b', right}, {'a', left}}, {0, 2, 1}, 2},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        added = 0;
        batch.Begin();
        for (const auto& [key, box] : c.pieces) Add(key == 'a' ? a : b, {box.x, box.y}, {box.z, box.w});
        batch.End();
        EXPECT_EQ(DrawnPieces(), c.drawn);
        EXPECT_EQ(batch.DrawCount(), c.draws);
        EXPECT_EQ(int(batch.GetMesh()->Data().SubMeshCount()), c.draws);
    }
}

TEST_F(SpriteBatchTest, EachDrawSamplesItsKeysPictureAndGreyedPiecesDrawApart) {
    auto target = std::make_shared<RenderTexture>(8, 8, 0);
    batch.Begin();
    Add(a, {0, 0}, {10, 10});
    Add({a.texture, nullptr, true}, {20, 0}, {30, 10});
    Add({nullptr, target, false}, {40, 0}, {50, 10});
    batch.End();
    ASSERT_EQ(batch.DrawCount(), 3);
    EXPECT_EQ(TextureOf(0), a.texture);
    EXPECT_FLOAT_EQ(batch.Materials()[0]->GetFloat("_Grayscale"), 0.0f);
    EXPECT_EQ(TextureOf(1), a.texture);
    EXPECT_FLOAT_EQ(batch.Materials()[1]->GetFloat("_Grayscale"), 1.0f);
    const auto& values = batch.Materials()[2]->Values();
    const auto* bound = std::get_if<std::shared_ptr<RenderTexture>>(&values.at("_MainTex"));
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(*bound, target);
    EXPECT_EQ(batch.Materials()[0]->GetShader().name, "UI");
}

TEST_F(SpriteBatchTest, MaterialsLastFromFrameToFrameAndTheMeshIsRefilledInPlace) {
    batch.Begin();
    Add(a, {0, 0}, {10, 10});
    batch.End();
    auto material = batch.Materials()[0];
    auto mesh = batch.GetMesh();
    uint64_t revision = mesh->Revision();
    batch.Begin();
    Add(a, {5, 5}, {15, 15});
    Add(b, {5, 5}, {15, 15});
    batch.End();
    EXPECT_EQ(batch.Materials()[0], material);
    EXPECT_EQ(batch.GetMesh(), mesh);
    EXPECT_GT(mesh->Revision(), revision);
    EXPECT_EQ(mesh->Data().positions[0], glm::vec3(5, 5, 0));

    batch.Begin();
    batch.End();
    EXPECT_EQ(batch.DrawCount(), 0);
    EXPECT_TRUE(mesh->Data().indices.empty());
}

}  // namespace
}  // namespace engine
