// Textures sampled at a distance: with mip levels the GL backend shows a fine pattern as its
// average colour instead of single texels, and keeps each tile of an atlas to itself.
#include "engine/render/Primitives.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

constexpr int TILE = 16;

// Two tiles side by side: black and white columns one texel wide, and plain red.
Image StripesBesideRed() {
    Image image(2 * TILE, TILE);
    for (int y = 0; y < TILE; ++y) {
        for (int x = 0; x < 2 * TILE; ++x) {
            glm::u8vec4 colour = x >= TILE ? glm::u8vec4(255, 0, 0, 255)
                                 : x % 2  ? glm::u8vec4(255, 255, 255, 255)
                                          : glm::u8vec4(0, 0, 0, 255);
            image.Set(x, y, colour);
        }
    }
    return image;
}

class MipLevelsTest : public RenderTest {
protected:
    // The striped tile on a quad far enough away that two or three texels fall on each pixel.
    Image DrawFar(const std::shared_ptr<Texture>& texture) {
        MeshData data;
        const float half = 1.0f;
        Primitives::AppendQuad(data, {{{-half, -half, 0}, {half, -half, 0}, {-half, half, 0}, {half, half, 0}}}, {0, 0},
                               {0.5f, 1});
        data.colors.assign(4, glm::vec4(1.0f));
        data.RecalculateNormals();
        quad = std::make_shared<Mesh>(std::move(data));
        material->SetTexture("_MainTex", texture);
        DrawItem item;
        item.mesh = quad.get();
        item.material = material.get();
        return Draw(camera, {item}, AlbedoLighting());
    }

    CameraView camera = LookAt({0, 0, -24.0f}, {0, 0, 0});
    std::shared_ptr<Mesh> quad;
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Unlit"));
};

TEST_F(MipLevelsTest, AFinePatternFarAwayShowsItsAverageAndNoNeighbouringTile) {
    auto texture = std::make_shared<Texture>(StripesBesideRed(), TextureFilter::NEAREST);
    texture->SetMipLevels(4);  // tiles of 16 texels stay apart down to one texel each
    Image image = DrawFar(texture);
    for (glm::vec3 at : {glm::vec3(0, 0, 0), glm::vec3(-0.4f, 0.4f, 0), glm::vec3(0.4f, -0.4f, 0)}) {
        glm::u8vec4 seen = Probe(image, camera, at);
        EXPECT_TRUE(Near(seen, {128, 128, 128, 255}, 40)) << "shows " << Describe(seen) << " at x " << at.x;
        EXPECT_LE(int(seen.r) - int(seen.g), 8) << "the red tile beside it bleeds in: " << Describe(seen);
    }
}

TEST_F(MipLevelsTest, WithoutMipLevelsEachPixelTakesOneTexel) {
    auto texture = std::make_shared<Texture>(StripesBesideRed(), TextureFilter::NEAREST);
    Image image = DrawFar(texture);
    glm::u8vec4 seen = Probe(image, camera, {0, 0, 0});
    EXPECT_TRUE(Near(seen, {0, 0, 0, 255}, 3) || Near(seen, {255, 255, 255, 255}, 3)) << Describe(seen);
}

TEST(TextureMipLevels, ACountPastThePicturesSmallerSideIsRefusedByName) {
    Texture texture(Image(64, 16), TextureFilter::NEAREST);
    texture.SetMipLevels(4);
    EXPECT_EQ(texture.MipLevels(), 4);
    try {
        texture.SetMipLevels(5);
        FAIL() << "five levels below a picture 16 texels high";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "a 64x16 texture has 0 to 4 mip levels, not 5");
    }
    EXPECT_THROW(texture.SetMipLevels(-1), std::invalid_argument);
}

}  // namespace
}  // namespace engine::test
