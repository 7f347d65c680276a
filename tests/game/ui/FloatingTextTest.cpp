/*
 * Follows floating reward texts through their life: taken from a pool, placed and given a value,
 * shown, raised and faded, then switched off so the pool can hand them out again. Each text brings
 * its own icon, which lives under a different parent, copies the text's alpha and is kept for the
 * next use. Time moves only when a test runs frames, so texts shown in a row without frames are
 * all in use together.
 */
#include "game/construction/Pool.h"
#include "game/ui/TextPoint.h"
#include "game/ui/TextPointIcon.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

// The display's floating texts: a pool under "Texts", their icons under "Icons", both children of
// one parent so every icon draws under every text.
class FloatingTextTest : public HudFixture {
protected:
    FloatingTextTest() {
        engine::RectTransform* points = Rect("GamePoints", {0, 0}, {1125, 2000});
        Rect("Icons", {0, 0}, {1125, 2000}, &points->GetGameObject());
        texts = &Rect("Texts", {0, 0}, {1125, 2000}, &points->GetGameObject())->GetGameObject();

        iconTemplate = scene.CreateTemplate("Icon");
        iconTemplate->AddComponent<engine::RectTransform>()->SetSizeDelta({60, 60});
        iconTemplate->AddComponent<engine::UiImage>();
        iconTemplate->AddComponent<TextPointIcon>();
        textTemplate = scene.CreateTemplate("TextPoint");
        auto* rect = textTemplate->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({300, 70});
        textTemplate->AddComponent<engine::Text>();
        textTemplate->AddComponent<TextPoint>()->textPointIconPrefab = iconTemplate;
        pool = std::make_unique<Pool<TextPoint>>(*textTemplate, texts, 30);
    }

    // Position and contents are set before the object is activated, so a reused text never appears
    // at its old place or with its old value. A sprite of -1 means the coin.
    TextPoint& ShowAt(glm::vec2 point, double value, int sprite = -1) {
        TextPoint* text = pool->GetCubeFromPool();
        text->GetComponent<engine::RectTransform>()->SetPosition(glm::vec3(point, 0.0f));
        text->Setup(value, sprite);
        text->GetGameObject().SetActive(true);
        return *text;
    }

    engine::GameObject* iconTemplate = nullptr;
    engine::GameObject* textTemplate = nullptr;
    engine::GameObject* texts = nullptr;
    std::unique_ptr<Pool<TextPoint>> pool;
};

TEST_F(FloatingTextTest, ATextRisesStaysOpaqueAFifthOfASecondThenFadesInHalfASecond) {
    TextPoint& text = ShowAt({500, 800}, 1234);
    EXPECT_EQ(text.GetComponent<engine::Text>()->GetText(), "1.23K");
    ASSERT_NE(text.Icon(), nullptr);
    EXPECT_EQ(text.Icon()->LastIndex(), -1) << "the coin";
    EXPECT_EQ(text.Icon()->GetGameObject().Parent()->Name(), "Icons");

    Frames(12);  // 0.1875 s
    EXPECT_EQ(text.Step(), TextPoint::CoinAnimationStep::SHOW);
    EXPECT_FLOAT_EQ(text.GetComponent<engine::Text>()->alpha, 1.0f);
    // This makes 32 frames, or 0.5 s: about 0.3 s into the half-second fade, where an even fade
    // leaves an alpha near 0.4.
    Frames(20);
    EXPECT_EQ(text.Step(), TextPoint::CoinAnimationStep::HIDING);
    EXPECT_LT(text.GetComponent<engine::Text>()->alpha, 0.6f);
    EXPECT_FLOAT_EQ(text.Icon()->GetComponent<engine::UiImage>()->alpha, text.GetComponent<engine::Text>()->alpha);
    // The total is now 0.75 s, just past the 0.2 s of show and 0.5 s of fade.
    Seconds(0.25);
    EXPECT_FALSE(text.GetGameObject().ActiveSelf()) << "back in the pool";
    EXPECT_FALSE(text.Icon()->GetGameObject().ActiveSelf());
    float risen = text.GetTransform().Position().y - 800.0f;
    // 500 * 0.7 is 350; the tolerance covers a frame more or less, which is about 7.8 units.
    EXPECT_NEAR(risen, 350.0f, 10.0f) << "500 units a second for 0.7 s";
}

TEST_F(FloatingTextTest, AReusedTextStartsOpaqueWithItsNewIconAndTheIconIsMadeOnce) {
    TextPoint& first = ShowAt({100, 100}, 5, 3);
    TextPointIcon* icon = first.Icon();
    EXPECT_EQ(icon->LastIndex(), 3);
    // A second outlasts the 0.7 s life, so the text is free again.
    Seconds(1.0);
    ASSERT_FALSE(first.GetGameObject().ActiveSelf());
    // Every other text is free too; the pool hands out the next one, so take the first again.
    TextPoint* again = nullptr;
    // No frame runs in this loop, so each text handed out stays in use and the pool of 30 must
    // come round to the first within 30 calls; the limit of 31 keeps a failure from looping on.
    for (int i = 0; i < 31 && again != &first; ++i) again = &ShowAt({100, 100}, 7, -1);
    ASSERT_EQ(again, &first);
    // The same icon object is kept, and only its sprite index changes, from 3 back to -1.
    EXPECT_EQ(first.Icon(), icon);
    EXPECT_EQ(icon->LastIndex(), -1);
    EXPECT_EQ(first.Step(), TextPoint::CoinAnimationStep::SHOW);
    EXPECT_FLOAT_EQ(first.GetComponent<engine::Text>()->alpha, 1.0f);
}

TEST_F(FloatingTextTest, ThePoolGrowsWhenEveryTextIsInUse) {
    // One more than the pool's 30, with no frame between them to free any, so the last call has to
    // create a new text under the same parent.
    for (int i = 0; i < 31; ++i) ShowAt({100, 100}, i);
    EXPECT_EQ(texts->ChildCount(), 31);
}

}  // namespace
}  // namespace game
