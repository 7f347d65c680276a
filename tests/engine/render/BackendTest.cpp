// What the GL backend does on the GPU side: uploads, refills, state changes and errors.
#include <glm/gtc/matrix_transform.hpp>

#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Draws short lists of items and reads the renderer's statistics, which count the latest frame
// only. Tests therefore copy or check them before drawing again, and draw once beforehand where
// uploads would blur the count.
class BackendTest : public RenderTest {
protected:
    // Builds count items side by side along x, from -1.0 in steps of 0.1, so twenty of them reach
    // 0.9. The items hold plain pointers, so the mesh and the material have to outlive the
    // drawing.
    std::vector<DrawItem> Row(const Mesh& mesh, const Material& material, int count) {
        std::vector<DrawItem> items;
        for (int i = 0; i < count; ++i) {
            DrawItem item;
            item.mesh = &mesh;
            item.material = &material;
            item.model = glm::translate(glm::mat4(1.0f), {i * 0.1f - 1.0f, 0, 0});
            items.push_back(item);
        }
        return items;
    }
    CameraView camera = LookAt({0, 0.5f, -4}, {0, 0.5f, 0});
};

TEST_F(BackendTest, AMeshIsUploadedOnceAndRefilledInPlaceWhenItFits) {
    auto chunk = std::make_shared<Mesh>(MakeTiledCube(), "MeshChunk0");
    chunk->MarkDynamic();
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    std::vector<DrawItem> items = Row(*chunk, *material, 1);
    // Row would put its first item at x = -1; the identity matrix brings the cube to the origin,
    // where the probe below looks for its front face.
    items[0].model = glm::mat4(1.0f);

    Draw(camera, items, AlbedoLighting());
    EXPECT_EQ(GetRenderer().Stats().meshUploads, 1);
    // A mesh's first upload allocates two buffers. The refill further down must count as an upload
    // yet allocate none.
    EXPECT_EQ(GetRenderer().Stats().bufferAllocations, 2);

    Draw(camera, items, AlbedoLighting());
    EXPECT_EQ(GetRenderer().Stats().meshUploads, 0) << "unchanged meshes are not sent again";

    // A smaller rebuild (the top face gone) refills the same buffers, and the picture follows.
    MeshData smaller = MakeTiledCube(0.5f);
    // Six indices are two triangles, which is one face of the cube, so the new data is shorter
    // than the old and fits the buffers.
    smaller.indices.erase(smaller.indices.begin() + 12, smaller.indices.begin() + 18);
    chunk->SetData(smaller);
    Image image = Draw(camera, items, AlbedoLighting());
    EXPECT_EQ(GetRenderer().Stats().meshUploads, 1);
    EXPECT_EQ(GetRenderer().Stats().bufferAllocations, 0);
    glm::u8vec4 front = Probe(image, camera, {0.2f, 0.6f, -0.5f});
    // The shade of 0.5 gives 0.5 * 255 = 127.5, hence 128. The old shade here would mean that the
    // refill never reached the GPU.
    EXPECT_TRUE(Near(front, {128, 128, 128, 255})) << Describe(front) << ": the refilled shade must show";
}

TEST_F(BackendTest, ItemsSharingMeshAndMaterialCostOneDrawEachAndNoFurtherStateChanges) {
    auto mesh = std::make_shared<Mesh>(MakeTiledCube());
    auto material = std::make_shared<Material>(Shader::Find("Lit"));
    SceneLighting lighting = AlbedoLighting();
    Draw(camera, Row(*mesh, *material, 1), lighting);  // uploads out of the way

    Draw(camera, Row(*mesh, *material, 5), lighting);
    RenderStats five = GetRenderer().Stats();
    Draw(camera, Row(*mesh, *material, 20), lighting);
    RenderStats twenty = GetRenderer().Stats();
    EXPECT_EQ(five.drawCalls, 5);
    EXPECT_EQ(twenty.drawCalls, 20);
    // Equal counts for 5 and 20 items show that state is set once for the run and not per item.
    EXPECT_EQ(twenty.stateChanges, five.stateChanges);
    // A cube has six faces of two triangles, so 20 cubes make 240.
    EXPECT_EQ(twenty.triangles, 20 * 12);
}

TEST_F(BackendTest, SwitchingMaterialsChangesOnlyWhatDiffers) {
    auto mesh = std::make_shared<Mesh>(MakeTiledCube());
    auto red = std::make_shared<Material>(Shader::Find("Lit"));
    red->SetColor("_Color", {1, 0, 0, 1});
    // The copy has its own colour, so turning it blue below leaves the red material as it was.
    auto blue = red->Copy();
    blue->SetColor("_Color", {0, 0, 1, 1});
    std::vector<DrawItem> items = Row(*mesh, *red, 2);
    items[1].material = blue.get();
    Draw(camera, items, AlbedoLighting());
    // The two draws get uploads and first-time setup done, so that the comparison below sees
    // settled frames only.
    Draw(camera, items, AlbedoLighting());
    // Same program, same mesh, same textures: the second material costs uniforms, no state.
    std::vector<DrawItem> one = Row(*mesh, *red, 1);
    Draw(camera, one, AlbedoLighting());
    int single = GetRenderer().Stats().stateChanges;
    Draw(camera, items, AlbedoLighting());
    // The count for two materials must equal that for one item with one material; any extra would
    // be a program, mesh or texture set again without need.
    EXPECT_EQ(GetRenderer().Stats().stateChanges, single);
}

TEST_F(BackendTest, AShaderThatDoesNotCompileIsReportedByName) {
    // A copy is broken here, because the shader returned by Find is shared and other tests still
    // draw with it.
    auto broken = std::make_shared<Shader>(*Shader::Find("Unlit"));
    broken->name = "Broken/Water";
    broken->fragmentSource = "#version 300 es\nvoid main() { undefinedCall(); }\n";
    auto material = std::make_shared<Material>(std::shared_ptr<const Shader>(broken));
    auto mesh = std::make_shared<Mesh>(MakeTiledCube());
    try {
        Draw(camera, Row(*mesh, *material, 1), AlbedoLighting());
        FAIL() << "the broken shader was drawn";
    } catch (const std::runtime_error& error) {
        // The error has to carry the shader's name, since the compiler's own message would not say
        // which material is at fault.
        EXPECT_NE(std::string(error.what()).find("Broken/Water"), std::string::npos) << error.what();
    }
    // The exception cut Draw short, so the frame it had begun is ended here before the next one is
    // drawn.
    GetRenderer().EndFrame();
    // The renderer goes on drawing other materials.
    auto fine = std::make_shared<Material>(Shader::Find("Unlit"));
    EXPECT_NO_THROW(Draw(camera, Row(*mesh, *fine, 1), AlbedoLighting()));
}

TEST_F(BackendTest, FreedMeshesAndTexturesLeaveTheGpuAtTheNextFrame) {
    auto material = std::make_shared<Material>(Shader::Find("Unlit"));
    {
        // The mesh lives only in this block, so by the next frame its GPU buffers belong to
        // nothing.
        auto mesh = std::make_shared<Mesh>(MakeTiledCube());
        material->SetTexture("_MainTex", MakeTileAtlas());
        Draw(camera, Row(*mesh, *material, 1), AlbedoLighting());
    }
    // Replacing the texture drops the material's hold on the atlas, so the next draw meets both a
    // dead mesh and a changed texture.
    material->SetTexture("_MainTex", Texture::Solid({255, 0, 0, 255}));
    auto replacement = std::make_shared<Mesh>(MakeTiledCube());
    // A new mesh may get the old buffer names back; it must still be uploaded and drawn.
    std::vector<DrawItem> items = Row(*replacement, *material, 1);
    items[0].model = glm::mat4(1.0f);
    Image image = Draw(camera, items, AlbedoLighting());
    // Exactly one upload: the new mesh must not be taken for the freed one, even if it has the
    // same address or buffer names.
    EXPECT_EQ(GetRenderer().Stats().meshUploads, 1);
    glm::u8vec4 front = Probe(image, camera, {0.2f, 0.6f, -0.5f});
    EXPECT_TRUE(Near(front, {255, 0, 0, 255})) << Describe(front);
}

}  // namespace
}  // namespace engine::test
