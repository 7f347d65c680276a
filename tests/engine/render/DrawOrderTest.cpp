/*
 * Checks which draw items are kept and in what order they are drawn. The fixture places one small
 * triangle at chosen depths with different materials, and Order returns positions in the input
 * list, so an expected result reads as a list of item numbers. Together the tests cover render
 * queues, depth sorting, ties, culling and a turned camera.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Rotation.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

// One unit wide around x = 0, one unit high from y = 0 and flat in z, so an item's depth is
// exactly the z it is placed at.
MeshData Triangle() {
    MeshData data;
    data.positions = {{-0.5f, 0, 0}, {0, 1, 0}, {0.5f, 0, 0}};
    data.indices = {0, 1, 2};
    return data;
}

class DrawOrderTest : public ::testing::Test {
protected:
    DrawItem At(const Material& material, float z, float x = 0.0f) {
        DrawItem item;
        item.mesh = &mesh;
        item.material = &material;
        item.model = glm::translate(glm::mat4(1.0f), {x, 0, z});
        return item;
    }
    std::vector<uint32_t> Order(const std::vector<DrawItem>& items) {
        // Cleared here so that the count belongs to this call alone, also when a test orders two
        // lists.
        culled = 0;
        return OrderDrawItems(camera, 1.0f, items, culled);
    }

    Mesh mesh{Triangle(), "triangle"};
    CameraView camera;  // at the origin looking along +z
    int culled = 0;
};

TEST_F(DrawOrderTest, QueuesComeFirstThenOpaqueNearToFarThenBlendedFarToNear) {
    Material ground(Shader::Find("Lit"));
    ground.SetRenderQueue(RenderQueue::GROUND);
    Material chunks(Shader::Find("Lit"));
    chunks.SetRenderQueue(RenderQueue::CHUNKS);
    Material custom(Shader::Find("Lit"));
    custom.SetRenderQueue(RenderQueue::CUSTOM_BLOCKS);
    Material islands(Shader::Find("Lit"));
    islands.SetRenderQueue(RenderQueue::ISLANDS);
    Material glass(Shader::Find("Translucent"));

    std::vector<DrawItem> items = {
        At(glass, 5),     // 0
        At(islands, 2),   // 1
        At(chunks, 30),   // 2
        At(ground, 1),    // 3
        At(glass, 20),    // 4
        At(chunks, 10),   // 5
        At(custom, 50),   // 6
        At(glass, 12),    // 7
    };
    // Custom blocks (6) go first, though farthest away, then the chunks at 10 and 30 (5, 2), the
    // ground (3) and the islands (1). The glass follows from far to near: 20, 12, 5 (4, 7, 0), so
    // that nearer panes blend over farther ones.
    EXPECT_EQ(Order(items), (std::vector<uint32_t>{6, 5, 2, 3, 1, 4, 7, 0}));
    EXPECT_EQ(culled, 0);
}

TEST_F(DrawOrderTest, BlendedItemsAtOneDistanceKeepTheOrderTheyCameIn) {
    // Interface layers: same plane, drawn as the hierarchy lists them, whatever their materials.
    Material panel(Shader::Find("UI"));
    Material icon(Shader::Find("UI"));
    // The two materials alternate on purpose: sorting by material would bring items 0 and 2
    // together and change which layer lies on top.
    std::vector<DrawItem> items = {At(icon, 3), At(panel, 3), At(icon, 3), At(panel, 3)};
    EXPECT_EQ(Order(items), (std::vector<uint32_t>{0, 1, 2, 3}));
}

TEST_F(DrawOrderTest, RendererQueueOverridesTheMaterials) {
    Material lit(Shader::Find("Lit"));
    std::vector<DrawItem> items = {At(lit, 5), At(lit, 10)};
    // Without this the nearer item 0 would be drawn first, as both share a material and are
    // opaque.
    items[1].queue = RenderQueue::CUSTOM_BLOCKS;
    EXPECT_EQ(Order(items), (std::vector<uint32_t>{1, 0}));
}

TEST_F(DrawOrderTest, ItemsOffTheCameraLayersOrOutOfViewOrEmptyAreLeftOut) {
    Material lit(Shader::Find("Lit"));
    Mesh empty;
    // Only item 0 stays. Item 1 is moved to a hidden layer, 2 is behind the camera, 3 is far off
    // to the side, 4 is too far away and 5 is given an empty mesh.
    std::vector<DrawItem> items = {At(lit, 5), At(lit, 5), At(lit, -5), At(lit, 5, 400), At(lit, 2000), At(lit, 6)};
    items[1].layer = 3;
    items[5].mesh = &empty;
    // The mask has one bit per layer; clearing bit 3 hides layer 3 and leaves the others visible.
    camera.cullingMask = ~(1u << 3);
    EXPECT_EQ(Order(items), (std::vector<uint32_t>{0}));
    // The count takes in every item left out, whatever the reason, not just those outside the
    // view.
    EXPECT_EQ(culled, 5);
    // A box that straddles the edge of the view is kept.
    std::vector<DrawItem> edge = {At(lit, 2, 1.4f)};
    EXPECT_EQ(Order(edge).size(), 1u);
}

TEST_F(DrawOrderTest, DepthIsMeasuredAlongTheViewDirection) {
    Material lit(Shader::Find("Lit"));
    camera.rotation = Rotation::FromEuler(0, 90, 0);  // looking along +x
    // The camera looks along +x, so the last argument of At is now the depth: 9, 3 and 6, which
    // gives 1, 2, 0 from near to far.
    std::vector<DrawItem> items = {At(lit, 0.5f, 9), At(lit, -0.5f, 3), At(lit, 0, 6)};
    EXPECT_EQ(Order(items), (std::vector<uint32_t>{1, 2, 0}));
}

}  // namespace
}  // namespace engine
