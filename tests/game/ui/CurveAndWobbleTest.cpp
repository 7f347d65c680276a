/*
 * Tests two moving pieces of the interface. The curve mesh turns its own 0 to 1 texture
 * coordinates into the part of the texture its sprite covers, slides them along v by the fill, and
 * rewrites them only when there is something new to apply. The wobble swings an element about the
 * position it had when switched on, and leaves it alone while off.
 */
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/ui/CurveMesh.h"
#include "game/ui/Tessellation.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

class CurveMeshTest : public HudFixture {
protected:
    CurveMeshTest() {
        auto texture = std::make_shared<engine::Texture>(engine::Image(256, 512), engine::TextureFilter::LINEAR);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = texture;
        // In a 256 by 512 texture this covers u from 0.25 to 0.5 and v from 0.25 to 0.75, the
        // corners expected below.
        sprite->rect = {64, 128, 64, 256};  // a quarter of the width, half of the height
        engine::GameObject* object = &Rect("Path", {0, 0}, {300, 300})->GetGameObject();
        // The object stays inactive until the sprite and mesh are set, so the component wakes with
        // both in place; the first test reads its coordinates before any frame has run.
        object->SetActive(false);
        curve = object->AddComponent<CurveMesh>();
        curve->sprite = sprite;
        curve->mesh.positions = {{0, 0, 0}, {300, 0, 0}, {0, 300, 0}, {300, 300, 0}};
        curve->mesh.uv0 = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        curve->mesh.indices = {0, 2, 1, 2, 3, 1};
        object->SetActive(true);
    }
    CurveMesh* curve = nullptr;
};

TEST_F(CurveMeshTest, CoordinatesMapIntoTheSpriteAndAFillOfOneSlidesHalfItsHeight) {
    EXPECT_EQ(curve->Uvs()[0], glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(curve->Uvs()[3], glm::vec2(0.5f, 0.75f));
    curve->SetFill(1);
    Frames(1);
    // The sprite is 0.5 high in v, so a fill of 1 adds 0.25 and the lowest corner moves from 0.25
    // to 0.5.
    EXPECT_FLOAT_EQ(curve->Uvs()[0].y, 0.25f + 0.25f);
    EXPECT_FLOAT_EQ(curve->Uvs()[3].x, 0.5f) << "the fill slides along v only";
}

TEST_F(CurveMeshTest, TheFirstFrameAlwaysAppliesAndAnUnchangedFillTouchesNothing) {
    Frames(1);
    // The first frame counts as a rebuild even though the offset is still 0; the five idle frames
    // after it add none.
    EXPECT_EQ(curve->Rebuilds(), 1);
    EXPECT_EQ(curve->Offset(), 0.0f);
    Frames(5);
    EXPECT_EQ(curve->Rebuilds(), 1);
    curve->SetFill(0.4f);
    Frames(3);
    EXPECT_EQ(curve->Rebuilds(), 2);
}

class TessellationTest : public HudFixture {};

TEST_F(TessellationTest, TheElementSwingsFromWhereItIsOnlyWhileSwitchedOn) {
    engine::RectTransform* cloud = Rect("Cloud", {400, 900}, {500, 400});
    auto* wobble = cloud->GetGameObject().AddComponent<Tessellation>();
    app.RunFrames(3, 1.0 / 60);
    EXPECT_EQ(cloud->AnchoredPosition(), glm::vec2(400, 900)) << "off: nothing moves";
    wobble->isEnable = true;
    app.RunFrame(1.0 / 60);
    // The clock gains 5 a second and did not run during the three frames while off, or it would
    // read 20 / 60 here.
    EXPECT_FLOAT_EQ(wobble->TimeX(), 5.0f / 60);
    EXPECT_NEAR(cloud->AnchoredPosition().x, 400 + 1.5f * std::sin(5.0f / 60), 1e-4f);
    EXPECT_NEAR(cloud->AnchoredPosition().y, 900 + 1.5f * std::sin(3.5f / 60 + 1), 1e-4f);
    app.RunFrames(600, 1.0 / 60);
    EXPECT_LT(glm::distance(cloud->AnchoredPosition(), glm::vec2(400, 900)), 40.0f) << "it swings about its place";
    glm::vec3 tilt = glm::eulerAngles(cloud->GetTransform().LocalRotation());
    // The tilt stays within one degree; the small excess allows for rounding in the conversion
    // from the quaternion.
    EXPECT_LE(std::abs(glm::degrees(tilt.z)), 1.0001f);
}

}  // namespace
}  // namespace game
