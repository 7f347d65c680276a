#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/CameraView.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::test {

// A test atlas of 32 x 32 tiles, 8 pixels each. Tile (u, v), v counted from the bottom, has
// its own colour, and its bottom-left quarter is darker, so a
// probe tells the tile and which way up it lies.
std::shared_ptr<Texture> MakeTileAtlas();
// The colour of tile (u, v) of that atlas outside its marked quarter, and inside it.
glm::u8vec4 TileColour(int u, int v);
glm::u8vec4 TileMarkColour(int u, int v);

// A unit cube on its bottom face's centre (x and z from -0.5 to 0.5, y from 0 to 1), faces
// clockwise from outside, each face showing its own atlas tile: -Z (0, 0), -X (1, 0),
// top (2, 0), +Z (3, 0), +X (4, 0), bottom (5, 0). Vertex colours carry `shade` in red.
MeshData MakeTiledCube(float shade = 1.0f);
// A quad in the plane z = 0 facing -z, from (-half, -half) to (half, half), vertex colour given.
MeshData MakeQuad(float half, glm::vec4 colour = glm::vec4(1.0f));

// A camera at `position` looking at `target`, with a 60 degree field of view.
CameraView LookAt(const glm::vec3& position, const glm::vec3& target);

// Lighting with no light and a white ambient, so lit shaders show the albedo unchanged.
SceneLighting AlbedoLighting();

// Renders through the GL backend into a hidden offscreen window of SIZE x SIZE pixels.
class RenderTest : public ::testing::Test {
public:
    static constexpr int SIZE = 96;

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // Renders one camera over the items and returns the picture.
    Image Draw(const CameraView& camera, const std::vector<DrawItem>& items, const SceneLighting& lighting);
    // The pixel where a world point lands in a picture drawn by the camera.
    glm::u8vec4 Probe(const Image& image, const CameraView& camera, const glm::vec3& world) const;
    // Compares with tests/engine/render/reference/<name>.png within a per-channel tolerance;
    // with BS_UPDATE_REFERENCES set, writes the reference instead. A mismatch writes the
    // picture beside the test programs as render-actual-<name>.png.
    void ExpectMatchesReference(const Image& image, const std::string& name) const;

    static Renderer& GetRenderer() { return *renderer_; }
    // Replaces the renderer with a new one that has uploaded nothing and caches no GL state.
    static void RestartRenderer();

    static std::unique_ptr<Window> window_;
    static std::unique_ptr<Renderer> renderer_;
};

// Pixels of two pictures of one size whose colour differs by more than tolerance in a channel.
int DifferingPixels(const Image& a, const Image& b, int tolerance);
// True when every channel of a and b differ by at most tolerance.
bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance = 3);
std::string Describe(glm::u8vec4 colour);

}  // namespace engine::test
