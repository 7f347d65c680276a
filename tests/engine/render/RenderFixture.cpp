/*
 * Holds the GL window and renderer shared by picture tests, and builds the atlas, meshes, camera
 * and lighting those tests draw. The first suite to start creates the window and renderer, and
 * later suites reuse them. A test passes a camera, items and lighting to Draw, gets an Image back,
 * and then either compares it with a stored reference or probes single points. Probe has to be
 * given the camera the picture was drawn with, since it projects the world point again to find the
 * pixel.
 */
#include "tests/engine/render/RenderFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Rotation.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/ReferencePicture.h"

namespace engine::test {

// Statics of one source file are destroyed in reverse order, so with the window defined first the
// renderer goes while its window still exists.
std::unique_ptr<Window> RenderTest::window_;
std::unique_ptr<Renderer> RenderTest::renderer_;

namespace {
constexpr int TILE_PIXELS = 8;
}

// Each channel stays within 55 to 254 for u and v of zero or more, so it fits a byte and no tile
// is black. Tile (1, 0) comes out as (152, 116, 78).
glm::u8vec4 TileColour(int u, int v) {
    return {uint8_t(55 + (u * 97) % 200), uint8_t(55 + (u * 61 + v * 37) % 200), uint8_t(55 + (v * 89 + u * 23) % 200), 255};
}

// Halving rounds down: tile (1, 0) gives (76, 58, 39). As a channel is at least 55, the two shades
// differ by 28 or more, far beyond the default tolerance of Near.
glm::u8vec4 TileMarkColour(int u, int v) {
    glm::u8vec4 c = TileColour(u, v);
    return {uint8_t(c.r / 2), uint8_t(c.g / 2), uint8_t(c.b / 2), 255};
}

std::shared_ptr<Texture> MakeTileAtlas() {
    const int size = 32 * TILE_PIXELS;
    Image image(size, size);
    for (int row = 0; row < size; ++row) {
        // Image rows run from the top while v runs from the bottom: of the 256 rows, row 255
        // belongs to v = 0 and row 0 to v = 31.
        int fromBottom = size - 1 - row;
        int v = fromBottom / TILE_PIXELS;
        bool lowerHalf = fromBottom % TILE_PIXELS < TILE_PIXELS / 2;
        for (int x = 0; x < size; ++x) {
            int u = x / TILE_PIXELS;
            bool leftHalf = x % TILE_PIXELS < TILE_PIXELS / 2;
            image.Set(x, row, lowerHalf && leftHalf ? TileMarkColour(u, v) : TileColour(u, v));
        }
    }
    return std::make_shared<Texture>(std::move(image), TextureFilter::NEAREST);
}

MeshData MakeTiledCube(float shade) {
    MeshData data;
    // The loop index is both the face and the tile's u, so the order of the CubeFace values
    // decides which tile a face shows.
    for (int f = 0; f < 6; ++f) Primitives::AppendCubeFace(data, CubeFace(f), glm::vec3(0.0f), {f, 0}, {shade, shade, shade, shade});
    data.RecalculateNormals();
    return data;
}

MeshData MakeQuad(float half, glm::vec4 colour) {
    MeshData data;
    Primitives::AppendQuad(data, {{{-half, -half, 0}, {half, -half, 0}, {-half, half, 0}, {half, half, 0}}}, {0, 0}, {1, 1});
    data.colors.assign(4, colour);
    data.RecalculateNormals();
    return data;
}

CameraView LookAt(const glm::vec3& position, const glm::vec3& target) {
    CameraView view;
    view.position = position;
    // The two points must differ, because a zero vector gives no direction to look in.
    view.rotation = Rotation::LookRotation(target - position);
    view.nearClip = 0.1f;
    view.farClip = 100.0f;
    view.backgroundColor = {0, 0, 0, 1};
    return view;
}

SceneLighting AlbedoLighting() {
    SceneLighting lighting;
    lighting.settings.ambient = Color::White();
    lighting.settings.shadows = ShadowQuality::NONE;
    return lighting;
}

void RenderTest::SetUpTestSuite() {
    if (renderer_) return;
    WindowConfig config;
    config.title = "render tests";
    config.width = SIZE;
    config.height = SIZE;
    config.resizable = false;
    config.highDpi = false;
    config.vsync = false;
    config.hidden = true;
    window_ = Window::Create(config);
    renderer_ = CreateGlRenderer(*window_);
}

// Left empty: the window and renderer stay alive, and SetUpTestSuite returns early when the next
// suite finds them.
void RenderTest::TearDownTestSuite() {}

// A reference taken from GetRenderer before this call dangles afterwards, so fetch it again.
void RenderTest::RestartRenderer() {
    renderer_.reset();  // the old one lets go of the GL objects before the new one makes its own
    renderer_ = CreateGlRenderer(*window_);
}

Image RenderTest::Draw(const CameraView& camera, const std::vector<DrawItem>& items, const SceneLighting& lighting) {
    int width = 0, height = 0;
    window_->DrawableSize(width, height);
    renderer_->BeginFrame(width, height);
    renderer_->RenderCamera(camera, items, lighting);
    Image image = renderer_->CaptureFrame();
    renderer_->EndFrame();
    return image;
}

glm::u8vec4 RenderTest::Probe(const Image& image, const CameraView& camera, const glm::vec3& world) const {
    glm::vec3 screen = camera.WorldToScreenPoint(world, image.width, image.height);
    int x = int(std::floor(screen.x));
    // Screen y grows upwards and rows grow downwards: in a picture 96 high, y = 0.5 lands in row
    // 95.
    int row = image.height - 1 - int(std::floor(screen.y));
    EXPECT_TRUE(x >= 0 && x < image.width && row >= 0 && row < image.height) << "probe off the picture";
    // A point off the picture has already failed the test above; clamping keeps the read in range
    // so the test can run on.
    return image.At(std::clamp(x, 0, image.width - 1), std::clamp(row, 0, image.height - 1));
}

void RenderTest::ExpectMatchesReference(const Image& image, const std::string& name) const {
    testing_support::ExpectMatchesReference(image, "engine/render/reference", name);
}

int DifferingPixels(const Image& a, const Image& b, int tolerance) { return testing_support::DifferingPixels(a, b, tolerance); }

// Alpha plays no part in the comparison. The tolerance is inclusive: 250 and 253 are near at
// tolerance 3, 250 and 254 are not.
bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(a[c]) - int(b[c])) > tolerance) return false;
    }
    return true;
}

std::string Describe(glm::u8vec4 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace engine::test
