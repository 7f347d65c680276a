// The render step over a scene, checked through the null renderer.
#include <gtest/gtest.h>

#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
namespace {

// Two triangles of the same shape, 0.1 apart in z, each a submesh of its own. A renderer can
// therefore give one draw or two, depending on how many materials it holds.
MeshData TwoParts() {
    MeshData data;
    data.positions = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0.1f}, {0, 1, 0.1f}, {1, 0, 0.1f}};
    data.AddSubMesh({0, 1, 2});
    data.AddSubMesh({3, 4, 5});
    return data;
}

// Gives every test a fresh scene with one tagged camera at z = -10, a shared two-part mesh and a
// null renderer that records what it was asked to draw. Tests add objects, call Render and read
// the record of the last frame.
class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() {
        GameObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
    }

    // Passes a single material, so only submesh 0 is drawn unless the test adds another. The
    // object belongs to the scene; the returned pointer is for adjusting it.
    MeshRenderer* AddRenderer(const std::string& name, glm::vec3 at, std::shared_ptr<Material> material) {
        GameObject* object = scene.CreateObject(name);
        object->GetTransform().SetPosition(at);
        return object->AddComponent<MeshRenderer>(mesh, std::move(material));
    }

    Scene scene;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(TwoParts(), "two parts");
    std::shared_ptr<Material> lit = std::make_shared<Material>(Shader::Find("Lit"));
    NullRenderer renderer;
    SceneRenderer sceneRenderer;
};

// The expected count is 2 + 1 + 0 + 0 = 3: two materials on the first object, one on the second,
// and nothing from the inactive object or the disabled component.
TEST_F(SceneRendererTest, EachSubmeshWithAMaterialIsOneDrawOfAnActiveRenderer) {
    MeshRenderer* both = AddRenderer("both", {0, 0, 0}, lit);
    both->materials.push_back(std::make_shared<Material>(Shader::Find("Unlit")));
    AddRenderer("first part only", {1, 0, 0}, lit);
    AddRenderer("switched off", {2, 0, 0}, lit)->GetGameObject().SetActive(false);
    AddRenderer("disabled", {3, 0, 0}, lit)->SetEnabled(false);

    sceneRenderer.Render(scene, renderer, 540, 960);
    ASSERT_EQ(renderer.LastFrame().size(), 3u);
    EXPECT_EQ(renderer.Stats().itemsSubmitted, 3);
    int secondParts = 0;
    // The comparison adds 1 for each draw of the second part; only the object with two materials
    // has one.
    for (const auto& drawn : renderer.LastFrame()) secondParts += drawn.submesh == 1;
    EXPECT_EQ(secondParts, 1);
    EXPECT_FALSE(renderer.DrawsPixels());
    EXPECT_THROW(renderer.CaptureFrame(), std::logic_error);
}

TEST_F(SceneRendererTest, CameraMaskSelectsObjectsByLayer) {
    AddRenderer("default", {0, 0, 0}, lit);
    AddRenderer("chest", {0.5f, 0, 0}, lit)->GetGameObject().SetLayer(5);
    // The mask has one bit per layer, so 1u << 5 admits layer 5 alone. The other object is culled
    // and shows up in itemsCulled.
    camera->cullingMask = 1u << 5;
    sceneRenderer.Render(scene, renderer, 100, 100);
    ASSERT_EQ(renderer.LastFrame().size(), 1u);
    // Column 3 of the model matrix is the translation, so its x tells which of the two objects was
    // drawn.
    EXPECT_EQ(renderer.LastFrame()[0].model[3].x, 0.5f);
    EXPECT_EQ(renderer.Stats().itemsCulled, 1);
}

// The depths are 10 for the texture camera, -1 for the overlay and 5 for the main camera. Sorting
// by depth alone would put the texture camera last, so its index 0 shows that having a target
// comes before depth.
TEST_F(SceneRendererTest, TextureCamerasDrawFirstThenTheOthersByDepth) {
    AddRenderer("block", {0, 0, 0}, lit);
    camera->depth = 5;
    GameObject* overlay = scene.CreateObject("overlay");
    overlay->GetTransform().SetPosition({0, 0, -20});
    overlay->AddComponent<Camera>()->depth = -1;
    GameObject* teacher = scene.CreateObject("teacher");
    Camera* toTexture = teacher->AddComponent<Camera>();
    toTexture->depth = 10;
    toTexture->targetTexture = std::make_shared<RenderTexture>(64, 64);
    // With an empty mask this camera adds no draws but still takes an index, which leaves the
    // single block drawn once by each of the other two.
    toTexture->cullingMask = 0;

    sceneRenderer.Render(scene, renderer, 100, 100);
    EXPECT_EQ(renderer.Stats().cameras, 3);
    // The texture camera (index 0) sees nothing; then the depth -1 camera, then the main one.
    ASSERT_EQ(renderer.LastFrame().size(), 2u);
    EXPECT_EQ(renderer.LastFrame()[0].cameraIndex, 1);
    EXPECT_EQ(renderer.LastFrame()[1].cameraIndex, 2);
}

TEST_F(SceneRendererTest, TheFirstActiveLightAndTheSceneSettingsLightTheFrame) {
    GameObject* sun = scene.CreateObject("sun");
    sun->GetTransform().SetRotation(Rotation::FromEuler(90, 0, 0));  // pointing straight down
    Light* light = sun->AddComponent<Light>();
    light->color = {0.717f, 0.717f, 0.717f, 1};
    light->intensity = 3;
    // These settings are global to the program. The copy is put back right after the render and
    // before the checks, so a failed check cannot leave fog or ambient changed for later tests.
    RenderSettings saved = RenderSettings::Main();
    RenderSettings::Main().ambient = {0.575f, 0.498f, 0.372f, 1};
    RenderSettings::Main().fog.enabled = true;

    sceneRenderer.Render(scene, renderer, 100, 100);
    RenderSettings::Main() = saved;
    // The global settings are already restored here, so the checks also show that the recorded
    // lighting keeps its own values from the time of the render.
    const SceneLighting& lighting = renderer.LastLighting();
    EXPECT_TRUE(lighting.light.present);
    EXPECT_NEAR(lighting.light.direction.y, -1.0f, 1e-5);
    EXPECT_EQ(lighting.light.intensity, 3);
    EXPECT_EQ(lighting.settings.ambient, Color(0.575f, 0.498f, 0.372f, 1));
    EXPECT_TRUE(lighting.settings.fog.enabled);

    // The scene's only light is now off, so the next frame must report none instead of keeping the
    // earlier one.
    light->SetEnabled(false);
    sceneRenderer.Render(scene, renderer, 100, 100);
    EXPECT_FALSE(renderer.LastLighting().light.present);
}

// The size given to Render is what the camera uses for later screen queries. The origin lies
// straight ahead, so it lands in the middle of 300 x 600, at (150, 300), with z as its distance of
// 10 from the camera.
TEST_F(SceneRendererTest, MainCameraAnswersScreenQueriesAtTheRenderedSize) {
    sceneRenderer.Render(scene, renderer, 300, 600);
    ASSERT_EQ(Camera::Main(), camera);
    glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 150.0f, 1e-3);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4);
    // The way back: a ray through that same middle pixel must run along +z.
    Ray ray = camera->ScreenPointToRay({150, 300});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5);
}

// Comparing shared pointers compares addresses, so equality here means the clone uses the very
// same mesh and material, not equal copies. The queue and shadow flag are set before Instantiate,
// so the clone has to carry them over.
TEST_F(SceneRendererTest, ClonedRenderersShareMeshAndMaterials) {
    MeshRenderer* original = AddRenderer("cube", {0, 0, 0}, lit);
    original->queue = RenderQueue::CUSTOM_BLOCKS;
    original->castShadows = false;
    GameObject* copy = scene.Instantiate(original->GetGameObject());
    MeshRenderer* cloned = copy->GetComponent<MeshRenderer>();
    // Stops the test here if the component is missing, since the next lines dereference it.
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->mesh, mesh);
    EXPECT_EQ(cloned->SharedMaterial(), lit);
    EXPECT_EQ(cloned->queue, RenderQueue::CUSTOM_BLOCKS);
    EXPECT_FALSE(cloned->castShadows);
}

}  // namespace
}  // namespace engine
