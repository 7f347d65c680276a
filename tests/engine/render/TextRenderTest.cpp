// Rich text drawn by the GL backend through a canvas: coloured glyphs, an inline sprite and a
// second line, checked by probes and against a reference picture.
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

const glm::u8vec4 BACKGROUND{40, 40, 48, 255};
const glm::u8vec4 SPRITE_BLUE{20, 90, 250, 255};

// Builds a scene with a clearing camera, a UI camera and one label on a canvas whose units equal
// pixels, so layout positions can be turned straight into picture positions. The shared window and
// renderer come from RenderTest.
class TextRenderTest : public RenderTest {
protected:
    void SetUp() override {
        // The screen size is static state that outlives the test, so TearDown has to set it back
        // to 540 x 960.
        Camera::SetScreenSize(SIZE, SIZE);
        GameObject* world = scene.CreateObject("world camera");
        Camera* clear = world->AddComponent<Camera>();
        // This camera sees no objects and only supplies the background colour behind the
        // interface.
        clear->cullingMask = 0;
        clear->backgroundColor =
            Color(BACKGROUND.r / 255.0f, BACKGROUND.g / 255.0f, BACKGROUND.b / 255.0f, 1.0f);
        UiCamera::Create(scene);

        GameObject* canvasObject = scene.CreateObject("canvas");
        Canvas* canvas = canvasObject->AddComponent<Canvas>();
        canvas->referenceWidth = float(SIZE);  // one unit per pixel
        canvas->Rebuild();
        GameObject* label = scene.CreateObject("label", canvasObject);
        rect = label->AddComponent<RectTransform>();
        // Anchors and pivot all sit at the top left, so the offset (4, -4) puts the label's corner
        // 4 pixels in from the left and top. With a size of 88 it ends at pixel 92, leaving the
        // same margin on the other sides.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({4, -4});
        rect->SetSizeDelta({88, 88});
        text = label->AddComponent<Text>();
        text->fontSize = 30;
        // Cell 0 of a 2 x 1 atlas is blue, cell 1 is yellow: the wrong cell would show.
        Image cells(16, 8, SPRITE_BLUE);
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 16; ++x) cells.Set(x, y, {250, 230, 20, 255});
        text->spriteAtlas = SpriteAtlas::Grid(
            "cells", std::make_shared<Texture>(std::move(cells), TextureFilter::NEAREST), 2, 1);
        // Lays out as five elements: A, b, the sprite, o and k. The tags and the line break make
        // none.
        text->SetText("<color=#FF3030>Ab</color><sprite=0>\nok");
    }
    void TearDown() override { Camera::SetScreenSize(540, 960); }

    // Rebuilds the canvases first, so changes a test made to the text after SetUp reach the
    // picture.
    Image Render() {
        Canvas::RebuildAll(scene);
        SceneRenderer().Render(scene, GetRenderer(), SIZE, SIZE);
        return GetRenderer().CaptureFrame();
    }

    // The picture's pixels inside an element's box (layout units are pixels here).
    std::vector<glm::u8vec4> Inside(const Image& image, const PlacedElement& e) const {
        std::vector<glm::u8vec4> out;
        // Layout y grows upwards and is negative below the label's top, and the upper bound is
        // left out. A box from -30.4 to -5.2 gives y from -30 to -6, which are rows 34 down to 10.
        for (int y = int(std::ceil(e.min.y)); y < int(e.max.y); ++y) {
            for (int x = int(std::ceil(e.min.x)); x < int(e.max.x); ++x) {
                int column = 4 + x, row = 4 - y;  // the rectangle's top-left is at (4, 4) from the top
                // Parts of a box beyond the picture are skipped, so the result can be short or
                // even empty.
                if (column >= 0 && column < SIZE && row >= 0 && row < SIZE)
                    out.push_back(image.At(column, row));
            }
        }
        return out;
    }

    Scene scene;
    RectTransform* rect = nullptr;
    Text* text = nullptr;
};

TEST_F(TextRenderTest, ColourTagSpriteAndLineBreakShowAsWritten) {
    Image image = Render();
    const TextLayoutResult& layout = text->Layout();
    ASSERT_EQ(layout.lineCount, 2);
    // Stops the test when the count is off, because the elements are read by fixed index below.
    ASSERT_EQ(layout.elements.size(), 5u);  // A, b, the sprite, o, k

    // Returns the first pixel with the highest score. An empty list gives black, which then fails
    // the colour checks instead of reading past the end.
    const auto strongest = [](const std::vector<glm::u8vec4>& pixels, auto score) {
        glm::u8vec4 best = pixels.empty() ? glm::u8vec4(0) : pixels[0];
        for (glm::u8vec4 p : pixels)
            if (score(p) > score(best)) best = p;
        return best;
    };
    // The background sums to 128, the red ink to 351 and white to 765. Blended edge pixels fall in
    // between, so the highest sum picks the pixel the glyph covers most.
    const auto coverage = [](glm::u8vec4 p) { return int(p.r) + p.g + p.b; };
    glm::u8vec4 a = strongest(Inside(image, layout.elements[0]), coverage);
    EXPECT_TRUE(Near(a, {255, 48, 48, 255}, 24)) << "the tagged glyph's ink is red, shows " << Describe(a);
    glm::u8vec4 k = strongest(Inside(image, layout.elements[4]), coverage);
    EXPECT_TRUE(Near(k, {255, 255, 255, 255}, 24))
        << "after </color> the text is white again, shows " << Describe(k);

    const PlacedElement& sprite = layout.elements[2];
    ASSERT_EQ(sprite.kind, RichKind::SPRITE);
    // The middle of the box is well away from the sprite's edges, where its colour could mix with
    // the background.
    glm::vec2 middle = (sprite.min + sprite.max) * 0.5f;
    glm::u8vec4 centre = image.At(4 + int(middle.x), 4 - int(middle.y));
    EXPECT_TRUE(Near(centre, SPRITE_BLUE, 6))
        << "the sprite shows atlas cell 0, untinted: " << Describe(centre);
    // Allows the boxes to overlap by up to one pixel.
    EXPECT_GT(sprite.min.x, layout.elements[1].max.x - 1) << "the sprite follows the text on its line";
    EXPECT_LT(layout.elements[3].pen.y, sprite.min.y) << "\"ok\" sits on the second line";

    // Pixel (94, 94) lies outside the label, which ends at 92.
    EXPECT_TRUE(Near(image.At(SIZE - 2, SIZE - 2), BACKGROUND, 2)) << "nothing drawn outside the text";
    ExpectMatchesReference(image, "rich_text");
}

// With two characters allowed, the layout holds just A and b, and the place where the sprite will
// come must still show the background.
TEST_F(TextRenderTest, TypingOutHidesTheRestWithoutMovingWhatIsShown) {
    text->maxVisibleCharacters = 2;
    Image image = Render();
    const TextLayoutResult& layout = text->Layout();
    ASSERT_EQ(layout.elements.size(), 2u);
    // Lifts the limit after the picture is taken, only to learn from the full layout where the
    // hidden sprite would sit.
    text->maxVisibleCharacters = -1;
    const TextLayoutResult& full = text->Layout();
    const PlacedElement& sprite = full.elements[2];
    glm::vec2 middle = (sprite.min + sprite.max) * 0.5f;
    EXPECT_TRUE(Near(image.At(4 + int(middle.x), 4 - int(middle.y)), BACKGROUND, 2))
        << "the sprite is not shown yet";
}

}  // namespace
}  // namespace engine::test
