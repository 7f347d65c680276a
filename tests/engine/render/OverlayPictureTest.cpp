// The overlay of the interface as the GL backend draws it: a second camera renders its own layer
// into a texture the size of the screen, which a picture on a higher canvas shows over a dimmer.
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Supplies full-screen pictures on canvases of a chosen order, so that the test can stack a dimmer
// and the overlay above the world.
class OverlayPictureTest : public RenderTest {
protected:
    // A canvas of the given order whose one picture covers the screen.
    UiImage* FullScreen(Scene& scene, const std::string& name, int order) {
        GameObject* root = scene.CreateObject(name);
        root->AddComponent<Canvas>()->sortingOrder = order;
        GameObject* object = scene.CreateObject(name + " picture", root);
        // Stretch makes the picture fill its parent canvas, so no size has to be given here.
        object->AddComponent<RectTransform>()->Stretch();
        return object->AddComponent<UiImage>();
    }
};

TEST_F(OverlayPictureTest, TheOverlayCameraPictureShowsItsLayerOverTheDimmedWorld) {
    Scene scene;
    LayerTable& layers = LayerTable::Main();
    GameObject* eye = scene.CreateObject("Main Camera");
    eye->GetTransform().SetPosition({0, 0.5f, -3});
    Camera* world = eye->AddComponent<Camera>();
    world->backgroundColor = {0, 0, 1, 1};
    // The world camera skips the Teacher layer, so red in the final picture can come from the
    // overlay camera alone.
    world->cullingMask = ~layers.Mask({"UI", "Teacher"});
    UiCamera::Create(scene);

    UiImage* dimmer = FullScreen(scene, "HUD", 0);
    // Black at 0.8 alpha leaves a fifth of what lies below: the blue of 255 becomes 51.
    dimmer->color = {0, 0, 0, 0.8f};

    GameObject* overlayEye = scene.CreateObject("Overlay Camera");
    overlayEye->GetTransform().SetPosition({0, 0.5f, -3});
    Camera* overlayCamera = overlayEye->AddComponent<Camera>();
    overlayCamera->cullingMask = layers.Mask({"Teacher"});
    // A clear background leaves the overlay picture transparent wherever the teacher is not, and
    // the dimmed world shows there.
    overlayCamera->backgroundColor = Color::Clear();
    // Order 10 puts this picture above the dimmer, whose canvas has order 0.
    UiImage* picture = FullScreen(scene, "Overlay", 10);
    auto* cameraImage = picture->GetGameObject().AddComponent<CameraImage>();

    auto red = std::make_shared<Material>(Shader::Find("Unlit"));
    red->SetColor("_Color", {1, 0, 0, 1});
    GameObject* teacher = scene.CreateObject("teacher");
    teacher->SetLayer("Teacher");
    teacher->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MakeQuad(0.5f)), red);

    // Set before the camera is attached, because its picture is to have the size of the screen.
    Camera::SetScreenSize(SIZE, SIZE);
    cameraImage->Attach(*overlayCamera);
    Canvas::RebuildAll(scene, SIZE, SIZE);
    SceneRenderer().Render(scene, GetRenderer(), SIZE, SIZE);
    Image image = GetRenderer().CaptureFrame();

    glm::u8vec4 middle = image.At(SIZE / 2, SIZE / 2), corner = image.At(4, 4);
    EXPECT_TRUE(Near(middle, {255, 0, 0, 255})) << Describe(middle) << ": the teacher, undimmed";
    EXPECT_TRUE(Near(corner, {0, 0, 51, 255})) << Describe(corner) << ": the world under an 80 % dimmer";

    cameraImage->Detach();
    // The canvases are built again after the detach, so that the second frame is drawn from the
    // changed picture.
    Canvas::RebuildAll(scene, SIZE, SIZE);
    SceneRenderer().Render(scene, GetRenderer(), SIZE, SIZE);
    // The middle, red a frame ago, must now match the dimmed background, so no old overlay content
    // may linger.
    middle = GetRenderer().CaptureFrame().At(SIZE / 2, SIZE / 2);
    EXPECT_TRUE(Near(middle, {0, 0, 51, 255})) << Describe(middle) << ": released, the overlay shows nothing";
    // The screen size is kept by the Camera class and outlives this scene, so it is not left at
    // the test's SIZE.
    Camera::SetScreenSize(540, 960);
}

}  // namespace
}  // namespace engine::test
