// Textures changed in part: the GL backend sends only the changed rows, the rows around them
// stay on the GPU as they were, and anything it cannot send in part goes up whole.
#include <functional>
#include <vector>

#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// A picture whose every row differs from its neighbours and every seed from the others.
Image Pattern(int width, int height, int seed) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.Set(x, y, {uint8_t(30 + 13 * y + 50 * seed), uint8_t(20 + 9 * x + 70 * seed),
                             uint8_t(200 - 11 * y - 3 * x + 30 * seed), 255});
        }
    }
    return image;
}

// A change to the texture, and the same change to the picture the test expects it to hold.
using Edit = std::function<void(Texture& texture, Image& expected)>;

Edit Rows(int first, int count, int seed) {
    return [=](Texture& texture, Image& expected) {
        Image source = Pattern(texture.Width(), texture.Height(), seed);
        texture.SetRows(source, {first, count});
        for (int y = first; y < first + count; ++y) {
            for (int x = 0; x < source.width; ++x) expected.Set(x, y, source.At(x, y));
        }
    };
}

Edit Picture(int width, int height, int seed) {
    return [=](Texture& texture, Image& expected) {
        expected = Pattern(width, height, seed);
        texture.SetImage(expected);
    };
}

Edit Filter(TextureFilter filter) {
    return [=](Texture& texture, Image&) { texture.SetFilter(filter); };
}

class TextureUploadTest : public RenderTest {
protected:
    Image DrawWith(std::shared_ptr<Texture> texture) {
        material->SetTexture("_MainTex", std::move(texture));
        DrawItem item;
        item.mesh = quad.get();
        item.material = material.get();
        return Draw(camera, {item}, AlbedoLighting());
    }

    static constexpr int SIDE = 16;
    static constexpr int64_t ROW_BYTES = SIDE * 4;
    CameraView camera = LookAt({0, 0, -3}, {0, 0, 0});
    std::shared_ptr<Mesh> quad = std::make_shared<Mesh>(MakeQuad(1.6f));  // nearly fills the view
    std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Unlit"));
};

TEST_F(TextureUploadTest, AChangedBandGoesUpAloneAndThePictureIsTheWholeNewOne) {
    struct Case {
        const char* name;
        std::vector<Edit> edits;
        int64_t bytes;  // sent by the draw after the edits
    };
    std::vector<Edit> longBehind{Rows(0, 1, 1)};
    for (int seed = 2; seed < 22; ++seed) longBehind.push_back(Rows(8, 1, seed));
    const Case cases[] = {
        {"a band in the middle", {Rows(5, 3, 1)}, 3 * ROW_BYTES},
        {"the top row", {Rows(0, 1, 1)}, ROW_BYTES},
        {"the bottom row", {Rows(SIDE - 1, 1, 1)}, ROW_BYTES},
        {"two bands between draws go up as the rows spanning them", {Rows(2, 2, 1), Rows(9, 1, 2)}, 8 * ROW_BYTES},
        {"more changes between draws than the texture keeps", longBehind, SIDE * ROW_BYTES},
        {"a new picture of the same size", {Picture(SIDE, SIDE, 3)}, SIDE * ROW_BYTES},
        {"a new picture of another size", {Picture(24, 8, 3)}, 24 * 8 * 4},
        {"a band after a new picture", {Picture(SIDE, SIDE, 3), Rows(4, 2, 1)}, SIDE * ROW_BYTES},
        {"only the filter", {Filter(TextureFilter::LINEAR)}, 0},
    };
    for (const Case& c : cases) {
        auto texture = std::make_shared<Texture>(Pattern(SIDE, SIDE, 0), TextureFilter::NEAREST);
        Image expected = texture->GetImage();
        DrawWith(texture);
        for (const Edit& edit : c.edits) edit(*texture, expected);

        Image changed = DrawWith(texture);
        EXPECT_EQ(GetRenderer().Stats().textureBytes, c.bytes) << c.name;
        DrawWith(texture);
        EXPECT_EQ(GetRenderer().Stats().textureBytes, 0) << c.name << ": a texture goes up once per change";
        // A texture made with the expected picture goes up whole: the one changed in part must look the same.
        Image fresh = DrawWith(std::make_shared<Texture>(expected, texture->Filter()));
        EXPECT_EQ(DifferingPixels(changed, fresh, 2), 0) << c.name;
    }
}

TEST(TextureRowsTest, RowsFromAPictureOfAnotherSizeOrOutsideTheTextureAreRefused) {
    struct Case {
        Image source;
        TextureRows rows;
        const char* message;
    };
    const Case cases[] = {
        {Image(8, 4), {0, 1}, "rows of a 8x4 picture cannot go into a 8x8 texture"},
        {Image(8, 8), {-1, 2}, "rows -1 to 1 are not within the 8 rows"},
        {Image(8, 8), {6, 3}, "rows 6 to 9 are not within the 8 rows"},
    };
    for (const Case& c : cases) {
        Texture texture(Image(8, 8, {1, 2, 3, 255}));
        uint64_t revision = texture.Revision();
        try {
            texture.SetRows(c.source, c.rows);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(texture.Revision(), revision) << c.message;
        EXPECT_EQ(texture.GetImage().At(0, 7), glm::u8vec4(1, 2, 3, 255)) << c.message;
    }
}

}  // namespace
}  // namespace engine::test
