/*
 * Checks two time-driven interface effects, the tapping hand and the flip-book image, by stepping
 * frames of 1/64 s and reading their state at chosen moments. Both are assembled on inactive
 * objects and then switched on, so their fields are filled before they first run. The hand is
 * sampled at its dip, near the end of a loop and just into the next one, at both paces. The flip
 * book is followed frame by frame through more than two rounds, and once with no sprites.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/render/Sprite.h"
#include "game/ui/AnimatedImage.h"
#include "game/ui/Hand.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

// Builds a bare hand out of plain rectangles, left inactive so that each pass can choose the pace
// before switching it on.
class HandTest : public HudFixture {
protected:
    HandTest() {
        engine::RectTransform* root = Rect("TapHand", {500, 500}, {200, 200});
        root->GetGameObject().SetActive(false);
        hand = root->GetGameObject().AddComponent<Hand>();
        hand->hand = &Rect("Hand", {0, 0}, {100, 100}, &root->GetGameObject())->GetGameObject();
        hand->shadow = &Rect("Shadow", {0, 0}, {100, 100}, &root->GetGameObject())->GetGameObject();
        hand->circle = Rect("Circle", {0, 0}, {100, 100}, &root->GetGameObject())->GetGameObject().AddComponent<engine::UiImage>();
    }
    // glm gives Euler angles in radians; only the turn about z matters for a flat interface
    // element.
    float HandAngle() const {
        return glm::degrees(glm::eulerAngles(hand->hand->GetTransform().LocalRotation()).z);
    }
    Hand* hand = nullptr;
};

TEST_F(HandTest, TheHandDipsAndTheCircleGrowsAndFadesInOneLoopOfTheChosenPace) {
    struct Case {
        bool fast;
        float loop;
    };
    for (Case c : {Case{false, 2.0f}, Case{true, 0.35f}}) {
        // Set while the object is still inactive, so the loops that start on activation use this
        // pace.
        hand->isFast = c.fast;
        hand->GetGameObject().SetActive(true);
        Frames(1);
        EXPECT_NEAR(hand->LoopTime(), c.loop, 1e-6f);
        // Just after the dip (0.25 s, or 0.1 s fast) the hand has turned 17 degrees.
        app.RunSeconds(c.fast ? 0.1 : 0.25, DT);
        EXPECT_NEAR(HandAngle(), 17.0f, 2.0f) << c.fast;
        // At the end of the loop the circle has faded away and grown to twice its size...
        app.RunSeconds(c.loop - (c.fast ? 0.15 : 0.3), DT);
        // Slow pass: one frame, 0.25 s and 1.7 s make about 1.97 s of the 2 s loop; fast: about
        // 0.32 s of 0.35 s. Both stop just short of the restart, which would reset the circle.
        EXPECT_NEAR(hand->circle->alpha, 0.0f, 0.01f) << c.fast;
        EXPECT_NEAR(hand->circle->GetTransform().LocalScale().x, 2.0f, 0.01f) << c.fast;
        // ...and the next loop starts it again from nothing.
        app.RunSeconds(c.fast ? 0.06 : 0.15, DT);
        EXPECT_LT(hand->circle->GetTransform().LocalScale().x, 1.0f) << c.fast;
        EXPECT_FLOAT_EQ(hand->circle->alpha, 1.0f) << c.fast;
        hand->GetGameObject().SetActive(false);
        EXPECT_EQ(engine::Tween::ActiveCount(), 0) << "both loops end when the hand hides";
    }
}

TEST_F(HudFixture, AFlipBookShowsEachSpriteForOneFrameOfItsRateAndLoops) {
    engine::RectTransform* rect = Rect("FlipBook", {0, 0}, {100, 100});
    rect->GetGameObject().SetActive(false);
    auto* image = rect->GetGameObject().AddComponent<engine::UiImage>();
    auto* book = rect->GetGameObject().AddComponent<AnimatedImage>();
    // Ten separate objects, so comparing pointers below tells which sprite is shown even though
    // they are all blank.
    for (int i = 0; i < 10; ++i) book->sprites.push_back(std::make_shared<engine::Sprite>());
    book->frameRate = 64;  // one sprite per frame of the 1/64 s test frames
    rect->GetGameObject().SetActive(true);
    std::vector<int> shown;
    for (int i = 0; i < 25; ++i) {
        Frames(1);
        shown.push_back(book->LastSpriteIndex());
        EXPECT_EQ(image->sprite, book->sprites[static_cast<size_t>(book->LastSpriteIndex())]);
    }
    // Twenty-five frames cover two full rounds and half a third: frame 9 shows sprite 9, frame 10
    // wraps to 0 and frame 24 shows 4.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], i % 10) << "frame " << i;

    auto* empty = Rect("Empty", {0, 0}, {10, 10})->GetGameObject().AddComponent<AnimatedImage>();
    Frames(3);
    EXPECT_EQ(empty->LastSpriteIndex(), -1) << "no sprites: nothing to show, no division by zero";
}

}  // namespace
}  // namespace game
