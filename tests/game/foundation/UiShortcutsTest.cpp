/*
 * Checks helpers that move a UI element's edges or position, set a text's opacity, and animate
 * both over time. Each test starts from the same 200 by 50 widget, and the checks also cover the
 * values a helper must leave alone. The tweens advance only while the application runs frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/UiShortcuts.h"

using game::UiShortcuts;

namespace {

struct Widget : ::testing::Test {
    engine::Scene scene;
    engine::GameObject* object = scene.CreateObject("widget");
    engine::RectTransform* rt = object->AddComponent<engine::RectTransform>();
    engine::Text* text = object->AddComponent<engine::Text>();

    void SetUp() override {
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({200, 50});
        rt->SetAnchoredPosition({100, 30});  // insets: x from 0 to 200, y from 5 to 55
    }
};

}  // namespace

TEST_F(Widget, InsetsMoveOneEdgeAndKeepTheOther) {
    // The left edge moves to 40 while the right stays at 200: width 160, centre 40 + 80 = 120.
    UiShortcuts::SetLeft(*rt, 40);
    EXPECT_FLOAT_EQ(rt->SizeDelta().x, 160);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 120);  // the right edge stays at 200
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 30);
    // The sign is flipped, so -260 puts the right edge at 260: width 260 - 40 = 220, centre 40 +
    // 110 = 150.
    UiShortcuts::SetRight(*rt, -260);                 // the upper-right inset becomes 260
    EXPECT_FLOAT_EQ(rt->SizeDelta().x, 220);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 150);  // the left edge stays at 40
    EXPECT_FLOAT_EQ(rt->SizeDelta().y, 50);
    UiShortcuts::SetAnchoredY(*rt, -7);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 150);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, -7);
}

TEST_F(Widget, AlphaKeepsTheColour) {
    text->color = {0.2f, 0.4f, 0.6f, 1.0f};
    UiShortcuts::SetAlpha(*text, 0.25f);
    EXPECT_FLOAT_EQ(text->color.r, 0.2f);
    EXPECT_FLOAT_EQ(text->color.b, 0.6f);
    EXPECT_FLOAT_EQ(text->color.a, 0.25f);
}

TEST_F(Widget, FadeAndAnchoredXTweensReachTheirEndsAndKeepTheYSetMeanwhile) {
    engine::Application app(scene);
    UiShortcuts::DOFade(*text, 0.0f, 0.5f);
    UiShortcuts::DoAnchorOnlyX(*rt, 400.0f, 0.5f);
    app.RunFrames(10, 0.02);
    UiShortcuts::SetAnchoredY(*rt, 90);  // moved by someone else half way
    // Together with the first 0.2 s this makes 0.8 s, well past the tweens' 0.5 s.
    app.RunFrames(30, 0.02);
    // The fade drives the text's alpha field, whereas SetAlpha writes color.a.
    EXPECT_FLOAT_EQ(text->alpha, 0.0f);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 400.0f);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 90.0f);
}
