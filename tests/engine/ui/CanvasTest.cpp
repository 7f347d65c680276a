// The canvas: layout under a scaled screen, what it gathers, in which order, clipped and faded,
// and how the frame's renderer sees it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// Builds small interfaces under one canvas and checks where they land, what the batch draws and
// which graphics a point hits. Layout is given in units against a reference width of 1125, so the
// fixture's 2250 pixel screen makes a unit two pixels; ScreenRect, mesh positions and Raycast work
// in pixels. Rebuild turns the hierarchy into the batch, so it must run after a change and before
// meshes, materials or draw counts are read. Pieces are quads of four vertices in drawing order,
// hence the vertex indices in steps of four.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        Camera::SetScreenSize(2250, 4000);  // twice the reference width: two pixels per unit
        canvasObject = scene.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }
    // The screen size is static state, so it is set to 540x960 again for whatever test runs next.
    ~CanvasTest() override { Camera::SetScreenSize(540, 960); }

    RectTransform* Child(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = scene.CreateObject(name, parent ? parent : canvasObject);
        return object->AddComponent<RectTransform>();
    }

    // With anchors and pivot at the lower left, `at` is the offset of the picture's lower left
    // corner from that of its parent, in units. A null parent means the canvas itself.
    UiImage* Picture(const std::string& name, glm::vec2 at, glm::vec2 size, std::shared_ptr<Texture> texture,
                     GameObject* parent = nullptr) {
        RectTransform* rect = Child(name, parent);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        UiImage* image = rect->GetGameObject().AddComponent<UiImage>();
        image->texture = std::move(texture);
        return image;
    }

    // Holds what the last Rebuild gathered. It is fetched through the batch on each call, so no
    // test relies on a mesh reference that outlives a rebuild.
    const MeshData& Drawn() const { return canvas->Batch().GetMesh()->Data(); }

    Scene scene;
    GameObject* canvasObject;
    Canvas* canvas;
    std::shared_ptr<Texture> red = Texture::Solid({255, 0, 0, 255});
    std::shared_ptr<Texture> blue = Texture::Solid({0, 0, 255, 255});
};

TEST_F(CanvasTest, ChildrenAreLaidOutInReferenceUnitsAndPlacedInScreenPixels) {
    RectTransform* corner = Child("corner");
    corner->SetAnchors({0, 0}, {0, 0});
    corner->SetPivot({0, 0});
    corner->SetAnchoredPosition({10, 20});
    corner->SetSizeDelta({100, 50});
    RectTransform* full = Child("full");
    full->Stretch();
    RectTransform* topRight = Child("top right");
    topRight->SetAnchors({1, 1}, {1, 1});
    topRight->SetPivot({1, 1});
    topRight->SetSizeDelta({30, 30});
    canvas->Rebuild();

    // The scale is 2250 / 1125 = 2. The corner at (10, 20) therefore lands on pixel (20, 40), and
    // the stretched child measures the screen in units, 2250 / 2 by 4000 / 2.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(corner->ScreenRect().min, glm::vec2(20, 40));
    EXPECT_EQ(corner->ScreenRect().size, glm::vec2(200, 100));
    EXPECT_EQ(full->Size(), glm::vec2(1125, 2000));
    EXPECT_EQ(topRight->ScreenRect().Max(), glm::vec2(2250, 4000));

    // The scale drops to 1 because it follows the width; the extra height becomes more units, 2436
    // of them, and not a larger scale.
    Camera::SetScreenSize(1125, 2436);  // a taller screen of the reference width
    canvas->Rebuild();
    EXPECT_EQ(full->Size(), glm::vec2(1125, 2436));
    EXPECT_EQ(topRight->ScreenRect().Max(), glm::vec2(1125, 2436)) << "anchored to the corner it follows it";
    EXPECT_EQ(corner->ScreenRect().min, glm::vec2(10, 20));

    // A position set directly is in screen pixels, and the next Rebuild must keep it instead of
    // moving the object back to its anchored corner.
    topRight->SetPosition({500, 600, 0});
    canvas->Rebuild();
    EXPECT_EQ(glm::vec2(topRight->GetTransform().Position()), glm::vec2(500, 600));
}

TEST_F(CanvasTest, GathersActiveGraphicsInHierarchyOrder) {
    UiImage* back = Picture("back", {0, 0}, {100, 100}, red);
    UiImage* front = Picture("front", {50, 50}, {100, 100}, blue);
    UiImage* hidden = Picture("hidden", {0, 0}, {10, 10}, blue);
    // Two ways to be left out: an inactive object here, and a disabled component on an active
    // object below.
    hidden->GetGameObject().SetActive(false);
    UiImage* off = Picture("off", {0, 0}, {10, 10}, blue);
    off->SetEnabled(false);
    Picture("under front", {60, 60}, {10, 10}, red, &front->GetGameObject());
    (void)back;
    canvas->Rebuild();

    // red back, then blue front over it, then the red child over the front: three draws in order.
    ASSERT_EQ(canvas->DrawCount(), 3);
    // The two red pictures share a texture but cannot share a draw: the child lies over the blue
    // front, and joining it to the red back would put it underneath.
    EXPECT_EQ(canvas->Batch().Materials()[0]->GetTexture("_MainTex"), red);
    EXPECT_EQ(canvas->Batch().Materials()[1]->GetTexture("_MainTex"), blue);
    EXPECT_EQ(canvas->Batch().Materials()[2]->GetTexture("_MainTex"), red);
    EXPECT_EQ(Drawn().positions.size(), 12u);
    // Vertex 4 opens the second quad, the front, whose corner at 50 units is pixel 100.
    EXPECT_EQ(glm::vec2(Drawn().positions[4]), glm::vec2(100, 100));
}

TEST_F(CanvasTest, MasksClipWhatIsBelowThemAndGroupsFadeIt) {
    UiImage* frame = Picture("frame", {100, 100}, {200, 200}, red);
    frame->GetGameObject().AddComponent<RectMask>();
    UiImage* content = Picture("content", {-100, 50}, {1000, 100}, blue, &frame->GetGameObject());
    content->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
    canvas->Rebuild();
    glm::vec3 low(1e9f), high(-1e9f);
    // Starts at 4 to skip the frame's own quad. The frame spans pixels 200 to 600. The content
    // starts at 100 - 100 = 0 units and is 1000 wide, so unclipped it would span 0 to 2000 across;
    // its height, 300 to 500, lies inside the frame and stays as it is.
    for (size_t i = 4; i < Drawn().positions.size(); ++i) {
        low = glm::min(low, Drawn().positions[i]);
        high = glm::max(high, Drawn().positions[i]);
    }
    EXPECT_EQ(glm::vec2(low), glm::vec2(200, 300)) << "cut at the frame's left edge";
    EXPECT_EQ(glm::vec2(high), glm::vec2(600, 500)) << "cut at the frame's right edge";

    auto* group = frame->GetGameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    content->alpha = 0.5f;
    content->color = {1, 1, 1, 0.8f};
    canvas->Rebuild();
    EXPECT_FLOAT_EQ(Drawn().colors[0].a, 0.5f);
    // Group, graphic and colour alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. The frame has only the
    // group's 0.5, which shows that a group also fades graphics on its own object.
    EXPECT_FLOAT_EQ(Drawn().colors[4].a, 0.2f);
    group->alpha = 0.0f;
    canvas->Rebuild();
    EXPECT_EQ(canvas->DrawCount(), 0);
}

TEST_F(CanvasTest, TheInterfaceCameraDrawsTheCanvasAndWorldCamerasLeaveItOut) {
    Picture("button", {0, 0}, {100, 100}, red);
    UiCamera::Create(scene);
    GameObject* world = scene.CreateObject("Main Camera");
    Camera* main = world->AddComponent<Camera>();
    // Without this the world camera would draw the canvas too, and the frame would hold two draws
    // instead of one.
    main->cullingMask = ~LayerTable::Main().Mask({"UI"});
    NullRenderer renderer;
    // The size passed here takes the place of the 2250x4000 set by the fixture, so the scale
    // becomes 1125 / 1125 = 1.
    Canvas::RebuildAll(scene, 1125, 2000);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    SceneRenderer().Render(scene, renderer, 1125, 2000);
    ASSERT_EQ(renderer.LastFrame().size(), 1u);
    EXPECT_EQ(renderer.LastFrame()[0].mesh, canvas->Batch().GetMesh().get());
    // The interface camera was created first, so its place after the world camera does not come
    // from the order of creation.
    EXPECT_EQ(renderer.LastFrame()[0].cameraIndex, 1) << "drawn by the interface camera, after the world's";

    // No rebuild follows: the renderer itself must leave out a canvas whose object is inactive,
    // even though the batch still holds its mesh.
    canvasObject->SetActive(false);
    SceneRenderer().Render(scene, renderer, 1125, 2000);
    EXPECT_TRUE(renderer.LastFrame().empty());
}

TEST_F(CanvasTest, TextsAndIconsBesideEachOtherShareDraws) {
    auto atlas = SpriteAtlas::Grid("icons", std::make_shared<Texture>(Image(16, 16, {0, 255, 0, 255})), 2, 2);
    for (int row = 0; row < 10; ++row) {
        // Rows are 150 units apart and 100 high, and icons end at 150 where labels begin at 200.
        // Nothing overlaps, so pieces of one texture can be drawn together across rows without
        // changing the picture.
        float y = 100.0f + row * 150.0f;
        UiImage* icon = Picture("icon", {50, y}, {100, 100}, nullptr);
        icon->sprite = atlas->Share(row % 4);
        RectTransform* label = Child("label");
        label->SetAnchors({0, 0}, {0, 0});
        label->SetPivot({0, 0});
        label->SetAnchoredPosition({200, y});
        label->SetSizeDelta({600, 100});
        Text* text = label->GetGameObject().AddComponent<Text>();
        text->spriteAtlas = atlas;
        text->SetText("Этаж " + std::to_string(row) + " <sprite=1>");
    }
    canvas->Rebuild();
    // The icons and the labels' inline sprites come from one atlas: one draw for them, one for
    // the glyphs, however many rows there are.
    EXPECT_EQ(canvas->DrawCount(), 2);
    // Ten icons and ten inline sprites make 20 pieces before the glyphs, so the two draws really
    // come from joining many pieces.
    EXPECT_GT(canvas->PieceCount(), 20);
}

TEST_F(CanvasTest, TextMeasuresInReferenceUnitsAndFollowsItsSettings) {
    RectTransform* rect = Child("label");
    rect->SetSizeDelta({300, 100});
    Text* text = rect->GetGameObject().AddComponent<Text>();
    text->SetText("Floor");
    float floor = text->PreferredWidth();
    text->SetText("Floor 100");
    EXPECT_GT(text->PreferredWidth(), floor) << "a new text is measured again";
    // The size is a plain field with no setter to announce the change, so the next measurement has
    // to notice it. The layout to compare with uses 36, the size the text starts with, and is then
    // doubled.
    text->fontSize *= 2;
    EXPECT_NEAR(
        text->PreferredWidth(),
        2 * TextLayout::Build(RichText::Parse("Floor 100", Color::White(), 36), *Font::Default(), {}, {})
                .preferredWidth,
        0.5f);
    EXPECT_EQ(text->LineCount(), 2) << "wrapped at the rectangle's width";
    // Line counts are asked for without a Rebuild, so the text must lay itself out on demand and
    // again when its rectangle changes.
    rect->SetSizeDelta({2000, 100});
    EXPECT_EQ(text->LineCount(), 1) << "a wider rectangle lays it out again";

    TextStyle title;
    title.fontSize = 70;
    title.color = {1, 0.5f, 0, 1};
    title.align = TextAlign::CENTER;
    // Styles are registered by name in static state, and ApplyStyle takes over the size, alignment
    // and colour. A name that was not registered throws and is quoted in the message.
    TextStyle::Register("title", title);
    text->ApplyStyle("title");
    EXPECT_EQ(text->fontSize, 70.0f);
    EXPECT_EQ(text->align, TextAlign::CENTER);
    EXPECT_EQ(text->color, title.color);
    try {
        text->ApplyStyle("subtitle");
        FAIL() << "an unknown style is an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"subtitle\""), std::string::npos);
    }
}

TEST_F(CanvasTest, AShadowedTextDrawsEachGlyphTwiceTheShadowFirstAndOffset) {
    RectTransform* rect = Child("label");
    rect->SetSizeDelta({500, 100});
    Text* text = rect->GetGameObject().AddComponent<Text>();
    text->fontSize = 50;
    text->color = {1, 1, 0, 1};
    text->SetText("<color=#FF0000>H</color>i");
    text->shadowColor = Color(0, 0, 0, 0.5f);
    text->shadowOffset = {4, -4};
    canvas->Rebuild();
    ASSERT_EQ(Drawn().positions.size(), 16u) << "two glyphs, each with its shadow";
    ASSERT_EQ(Drawn().colors.size(), 16u);
    // Vertices 0 to 7 are the shadows of both glyphs and 8 to 15 the glyphs in the same order, so
    // v and v + 8 are the same corner. The shadow of the red H is black as well: colour tags do
    // not reach shadows.
    for (size_t v = 0; v < 8; ++v) {
        EXPECT_EQ(Drawn().colors[v], glm::vec4(0, 0, 0, 0.5f)) << "shadows first, in the shadow colour";
        glm::vec3 moved = Drawn().positions[v] - Drawn().positions[v + 8];
        EXPECT_NEAR(moved.x, 8.0f, 1.0f) << "4 units right at two pixels a unit";
        EXPECT_NEAR(moved.y, -8.0f, 1.0f);
    }
    EXPECT_EQ(Drawn().colors[8], glm::vec4(1, 0, 0, 1)) << "then the glyphs in their own colours";
    EXPECT_EQ(Drawn().colors[12], glm::vec4(1, 1, 0, 1));
}

TEST_F(CanvasTest, AnOutlinedTextDrawsARimUnderEachGlyphAsWideAsAsked) {
    RectTransform* rect = Child("label");
    rect->SetSizeDelta({500, 100});
    Text* text = rect->GetGameObject().AddComponent<Text>();
    text->fontSize = 50;
    text->SetText("H");
    text->outlineColor = Color(0.1f, 0.05f, 0.2f, 1);
    text->outlineWidth = 5;  // ten pixels at two pixels a unit
    canvas->Rebuild();
    ASSERT_EQ(Drawn().positions.size(), 8u) << "the rim, then the glyph";
    EXPECT_EQ(Drawn().colors[0], glm::vec4(0.1f, 0.05f, 0.2f, 1));
    EXPECT_EQ(Drawn().colors[4], glm::vec4(1.0f));
    // Vertices 0 and 2 of a quad are its lower left and upper right corners, so the two
    // differences measure the rim on all four sides. The tolerance of 2 pixels leaves room for
    // rounding to whole pixels.
    glm::vec2 rimLow(Drawn().positions[0]), rimHigh(Drawn().positions[2]);
    glm::vec2 glyphLow(Drawn().positions[4]), glyphHigh(Drawn().positions[6]);
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_NEAR(glyphLow[axis] - rimLow[axis], 10.0f, 2.0f) << "the rim reaches out on every side";
        EXPECT_NEAR(rimHigh[axis] - glyphHigh[axis], 10.0f, 2.0f);
    }
}

TEST_F(CanvasTest, GlyphsAreDrawnAtTheScreensPixelSizeButPlacedInUnits) {
    RectTransform* rect = Child("label");
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 1});
    // At two pixels a unit this is (0.6, 1000.4) in pixels, so glyphs placed without rounding
    // would fail the whole-pixel check below.
    rect->SetAnchoredPosition({0.3f, 500.2f});  // off the pixel grid
    rect->SetSizeDelta({500, 100});
    Text* text = rect->GetGameObject().AddComponent<Text>();
    text->fontSize = 50;
    text->SetText("H");
    canvas->Rebuild();
    ASSERT_EQ(Drawn().positions.size(), 4u);
    float height = Drawn().positions[1].y - Drawn().positions[0].y;
    GlyphMetrics h = Font::Default()->Glyph(U'H', 50);
    EXPECT_NEAR(height, h.height * 2, 1.0f) << "the glyph's height in screen pixels at two pixels per unit";
    glm::vec2 corner(Drawn().positions[0]);
    EXPECT_EQ(corner, glm::round(corner)) << "glyphs sit on whole pixels, one texel each";
    auto texture = canvas->Batch().Materials()[0]->GetTexture("_MainTex");
    ASSERT_NE(texture, nullptr);
    glm::vec2 uvLow = Drawn().uv0[0], uvHigh = Drawn().uv0[2];
    // The share of the texture's height that the glyph covers, times that height, is its number of
    // texels. If it equals the height in pixels, the glyph was rasterised for the screen's size
    // and not at 50 and enlarged.
    EXPECT_NEAR((uvHigh.y - uvLow.y) * texture->Height(), height, 1.0f)
        << "rasterised at 100 px, one texel per pixel";

    text->fontSize = 900;  // 1800 pixels: drawn smaller and stretched rather than overflowing a glyph page
    canvas->Rebuild();
    ASSERT_EQ(Drawn().positions.size(), 4u);
    // Stretching a smaller picture also enlarges its rounding, hence the tolerance of 16 pixels
    // where the unstretched glyph gets 1.
    EXPECT_NEAR(Drawn().positions[1].y - Drawn().positions[0].y, Font::Default()->Glyph(U'H', 900).height * 2,
                16.0f);
}

TEST_F(CanvasTest, TapsFindTheTopmostTargetsUnderThePointInsideTheirMasks) {
    UiImage* panel = Picture("panel", {0, 0}, {500, 500}, red);
    panel->GetGameObject().AddComponent<RectMask>();
    UiImage* button = Picture("button", {100, 100}, {100, 100}, blue, &panel->GetGameObject());
    button->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
    UiImage* glow = Picture("glow", {100, 100}, {100, 100}, blue, &panel->GetGameObject());
    glow->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
    // The glow covers the button exactly and is drawn after it, so it would come first in the
    // result if it still took taps.
    glow->raycastTarget = false;
    UiImage* spilling = Picture("spilling", {450, 0}, {200, 100}, blue, &panel->GetGameObject());
    spilling->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
    canvas->Rebuild();

    // Screen pixels are twice the units: the button covers (200..400, 200..400).
    EXPECT_EQ(canvas->Raycast({300, 300}), (std::vector<Graphic*>{button, panel}));
    // The mask ends at pixel 1000, while the spilling picture covers 900 to 1300. Point 1100 is
    // inside the picture but past the mask and finds nothing; point 950 is inside both and finds
    // the picture, then the panel beneath it.
    EXPECT_EQ(canvas->Raycast({1100, 100}), std::vector<Graphic*>{})
        << "the part outside the mask takes no taps";
    EXPECT_EQ(canvas->Raycast({950, 100}), (std::vector<Graphic*>{spilling, panel}));
    button->GetGameObject().SetActive(false);
    EXPECT_EQ(canvas->Raycast({300, 300}), std::vector<Graphic*>{panel});

    button->GetGameObject().SetActive(true);
    // Scaled by half about its lower left pivot, the button shrinks from 200..400 to 200..300, so
    // 250 still hits it and 350 falls through to the panel. The raycast follows the new scale, and
    // the change of active state above, without a Rebuild.
    button->GetTransform().SetLocalScale(glm::vec3(0.5f));  // a popping button: scaled about its corner pivot
    EXPECT_EQ(canvas->Raycast({250, 250}).front(), button);
    EXPECT_EQ(canvas->Raycast({350, 350}).front(), panel);
}

// A layer with its own sorting order built under the display's canvas (a popup over everything)
// covers the whole screen and takes taps everywhere, not where its parent's scale would put it.
TEST_F(CanvasTest, ACanvasInsideAnotherCoversTheScreenAllTheSame) {
    GameObject* layerObject = scene.CreateObject("layer", canvasObject);
    Canvas* layer = layerObject->AddComponent<Canvas>();
    layer->sortingOrder = 50;
    UiImage* dim = Picture("dim", {0, 0}, {0, 0}, red, layerObject);
    dim->GetComponent<RectTransform>()->Stretch();
    // Rebuilds both canvases, and without a size it goes by the current screen, 2250x4000. The
    // points below include two that lie 10 pixels from opposite corners, where a wrongly scaled or
    // shifted layer would miss.
    Canvas::RebuildAll(scene);

    EXPECT_EQ(dim->GetComponent<RectTransform>()->ScreenRect().min, glm::vec2(0, 0));
    EXPECT_EQ(dim->GetComponent<RectTransform>()->ScreenRect().Max(), glm::vec2(2250, 4000));
    for (glm::vec2 point : {glm::vec2(10, 10), glm::vec2(1125, 2000), glm::vec2(2240, 3990)}) {
        EXPECT_EQ(Canvas::RaycastAll(scene, point), std::vector<Graphic*>{dim}) << point.x << "," << point.y;
    }
}

TEST_F(CanvasTest, CopiesOfTemplatesDrawLikeTheOriginalAndTakeTheirPlaceInTheNewParent) {
    GameObject* prefab = scene.CreateTemplate("counter");
    auto* rect = prefab->AddComponent<RectTransform>();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({200, 80});
    UiImage* icon = prefab->AddComponent<UiImage>();
    icon->texture = red;
    icon->grayscale = true;
    GameObject* label = scene.CreateObject("label", prefab);
    label->AddComponent<RectTransform>()->Stretch();
    label->AddComponent<Text>()->SetText("<sprite=0>12");

    GameObject* copy = scene.Instantiate(*prefab, canvasObject);
    // Read before any Rebuild, so instantiating must already have laid the copy out against its
    // new parent.
    EXPECT_EQ(copy->GetComponent<RectTransform>()->ScreenRect().Max(), glm::vec2(2250, 4000))
        << "placed by its anchors in the canvas at once";
    EXPECT_EQ(copy->GetComponent<UiImage>()->texture, red);
    Text* text = copy->GetComponentInChildren<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "<sprite=0>12");
    canvas->Rebuild();
    ASSERT_GE(canvas->DrawCount(), 2);
    // The icon sits on the copy's root object and is gathered before the label, so the first
    // material is the grey one; the text needs at least one more draw.
    EXPECT_FLOAT_EQ(canvas->Batch().Materials()[0]->GetFloat("_Grayscale"), 1.0f);
    // The label stretches over its parent, so its size of 200x80 shows that the copied child is
    // laid out against the copy.
    EXPECT_EQ(text->GetComponent<RectTransform>()->Size(), glm::vec2(200, 80));
}

}  // namespace
}  // namespace engine
