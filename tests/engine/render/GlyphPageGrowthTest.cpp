// Text that needs glyphs nobody drew before, shown while a world camera with a post pass and an
// interface camera both draw: the glyph page grows and is uploaded again in the middle of a
// frame, and the picture must be the one a renderer shows that met every glyph at once.
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// A font of its own, so every glyph this test shows is new to the glyph cache whatever other
// tests drew before. Kept for the run, as the cache expects of fonts.
std::shared_ptr<Font> OwnFont() {
    static std::shared_ptr<Font> font = Font::FromResource("Fonts/DejaVuSans.ttf");
    return font;
}

class GlyphPageGrowthTest : public RenderTest {
protected:
    void SetUp() override {
        RestartRenderer();  // nothing uploaded yet, as in a game's first frame
        Camera::SetScreenSize(SIZE, SIZE);
        GameObject* eye = scene.CreateObject("Main Camera");
        eye->GetTransform().SetPosition({0, 0, -3});
        Camera* world = eye->AddComponent<Camera>();
        world->cullingMask = ~LayerTable::Main().Mask({Canvas::LAYER});
        world->backgroundColor = {0.1f, 0.2f, 0.4f, 1.0f};
        world->postEffect = std::make_shared<Material>(Shader::Find("PFX"), "PFX");
        auto tiles = std::make_shared<Material>(Shader::Find("Unlit"));
        tiles->SetTexture("_MainTex", MakeTileAtlas());
        scene.CreateObject("quad")->AddComponent<MeshRenderer>(std::make_shared<Mesh>(MakeQuad(0.8f)), tiles);
        UiCamera::Create(scene);

        GameObject* canvasObject = scene.CreateObject("canvas");
        canvasObject->AddComponent<Canvas>()->referenceWidth = float(SIZE);  // one unit per pixel
        GameObject* label = scene.CreateObject("label", canvasObject);
        auto* rect = label->AddComponent<RectTransform>();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({4, -4});
        rect->SetSizeDelta({88, 88});
        text = label->AddComponent<Text>();
        text->font = OwnFont();
        text->fontSize = 22;
    }
    void TearDown() override { Camera::SetScreenSize(540, 960); }

    Image Frame() {
        Canvas::RebuildAll(scene);
        SceneRenderer().Render(scene, GetRenderer(), SIZE, SIZE);
        return GetRenderer().CaptureFrame();
    }

    void ExpectSame(const Image& actual, const Image& expected, const std::string& name) {
        int differing = DifferingPixels(actual, expected, 2);
        if (differing == 0) return;
        std::string path = std::string(BS_BIN_DIR) + "/render-actual-" + name + ".png";
        actual.WritePng(path);
        ADD_FAILURE() << name << ": " << differing << " pixels differ from a fresh renderer's frame; the picture is in "
                      << path;
    }

    Scene scene;
    Text* text = nullptr;
};

TEST_F(GlyphPageGrowthTest, GlyphsMadeDuringPlayShowAsIfTheyWereThereFromTheStart) {
    text->SetText("ab");
    Image before;
    for (int frame = 0; frame < 3; ++frame) before = Frame();
    // Every character below is new: the page takes them and is uploaded again.
    const char* const grownText = "ab\nQ7%&\nxyz";
    text->SetText(grownText);
    Image grown = Frame();
    Image next = Frame();

    RestartRenderer();  // uploads the page once, with every glyph already on it
    Image fresh = Frame();
    ASSERT_GT(DifferingPixels(fresh, before, 24), 40) << "the new lines show in the fresh frame";
    ExpectSame(grown, fresh, "glyph-page-grown");
    ExpectSame(next, fresh, "glyph-page-grown-next-frame");
}

}  // namespace
}  // namespace engine::test
