/*
 * Checks the strip of queued floor pictures: how they enter, move up, leave for the current
 * floor's icon and resize the silhouettes of their slots. The fixture wires a strip to a
 * current-floor icon and a button that pictures can fly from, then runs one frame. Tests queue
 * distinct sprites and compare them by pointer, mostly after a second, when the flights have
 * ended. Size and slot contents change at once, while the positions and the current icon follow
 * with the animation.
 */
#include <memory>

#include "engine/render/Sprite.h"
#include "game/ui/FloorsQueue.h"
#include "game/ui/FlyingImage.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

class FloorsQueueTest : public HudFixture {
protected:
    FloorsQueueTest() {
        engine::RectTransform* rect = Rect("FloorsQueue", {100, 1800}, {600, 120});
        rect->SetPivot({0, 1});
        strip = rect->GetGameObject().AddComponent<FloorsQueue>();
        current = Rect("Current", {30, 1700}, {90, 90})->GetGameObject().AddComponent<engine::UiImage>();
        strip->currentFloorIcon = current;
        // The centre of the current icon: 30 + 90 / 2 = 75 and 1700 + 90 / 2 = 1745.
        strip->SetEndWorldPosition({75, 1745, 0});
        button = Rect("Fast0", {400, 100}, {160, 160})->GetGameObject().AddComponent<engine::UiImage>();
        for (auto& sprite : sprites) sprite = std::make_shared<engine::Sprite>();
        Frames(1);
    }
    bool Filled(int slot) const { return strip->At(slot) != nullptr; }
    float SilhouetteScale(int slot) const { return strip->Silhouette(slot)->GetTransform().LocalScale().x; }
    // True for a filled slot whose picture has landed within one unit of its place; an empty slot
    // counts as not resting.
    bool Resting(int slot) const {
        FlyingImage* picture = strip->At(slot);
        return picture && !picture->IsFlying() && glm::distance(picture->Position(), strip->SlotPosition(slot)) < 1.0f;
    }

    FloorsQueue* strip = nullptr;
    engine::UiImage* current = nullptr;
    engine::UiImage* button = nullptr;
    std::shared_ptr<engine::Sprite> sprites[7];
};

TEST_F(FloorsQueueTest, QueuedPicturesFlyInAndTheFirstFliesToTheCurrentFloorWhenItStarts) {
    strip->RemoveFirst();
    EXPECT_EQ(strip->Size(), 0) << "nothing to remove";
    for (int i = 0; i < 3; ++i) strip->Add(sprites[i], button);
    EXPECT_TRUE(strip->At(0)->IsFlying()) << "the picture flies from the tapped button";
    Seconds(1.0);
    EXPECT_TRUE(Resting(0) && Resting(1) && Resting(2));
    strip->RemoveFirst();
    Seconds(1.0);
    EXPECT_EQ(current->sprite, sprites[0]) << "the leaving picture became the current floor's";
    EXPECT_TRUE(Resting(0) && Resting(1));
    EXPECT_EQ(strip->At(0)->Image().sprite, sprites[1]);
    EXPECT_FALSE(Filled(2));
    for (int slot = 2; slot < 5; ++slot) EXPECT_FLOAT_EQ(SilhouetteScale(slot), FloorsQueue::SMALL_SCALE) << slot;
    EXPECT_FLOAT_EQ(SilhouetteScale(1), 1.0f);
}

TEST_F(FloorsQueueTest, AnOddFloorPutInFrontOfAFullQueueUsesTheSixthSlotUntilTheNextFloorStarts) {
    for (int i = 0; i < 5; ++i) strip->Add(sprites[i], nullptr, false);
    EXPECT_TRUE(Resting(4)) << "a restored queue shows in place at once";
    EXPECT_FALSE(strip->Silhouette(5)->GetGameObject().ActiveSelf());
    // The five pictures move back one slot, so the last, sprites[4], lands in the sixth, index 5.
    strip->AddFirst(sprites[5]);
    EXPECT_EQ(strip->At(0)->Image().sprite, sprites[5]);
    EXPECT_TRUE(strip->Silhouette(5)->GetGameObject().ActiveSelf());
    Seconds(1.0);
    EXPECT_TRUE(Resting(5));
    EXPECT_EQ(strip->At(5)->Image().sprite, sprites[4]);

    strip->Add(sprites[6], nullptr, false);  // no seventh slot: refused, nothing breaks
    EXPECT_EQ(strip->Size(), 6);
    strip->RemoveFirst();
    // Checked before any frame runs: the sixth slot closes with the removal itself, not after the
    // flight.
    EXPECT_FALSE(strip->Silhouette(5)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Filled(5));
    Seconds(1.0);
    EXPECT_EQ(strip->At(4)->Image().sprite, sprites[4]);
}

TEST_F(FloorsQueueTest, AfterAResetTheNextQueuedPictureIsTheOneThatLeaves) {
    for (int i = 0; i < 3; ++i) strip->Add(sprites[i], button);
    // The reset comes while three pictures are still in flight, so none of them may reach the
    // current icon later.
    strip->Reset();
    EXPECT_EQ(strip->Size(), 0);
    EXPECT_FLOAT_EQ(SilhouetteScale(0), FloorsQueue::SMALL_SCALE);
    strip->Add(sprites[3], button);
    // Removed before it has reached its slot, the picture must still arrive at the current icon.
    strip->RemoveFirst();
    Seconds(1.0);
    EXPECT_EQ(current->sprite, sprites[3]);
}

// A floor can be queued before the strip has run a frame (a tap in the game's first frame, or a
// restored queue): its slot's silhouette grows as in any other frame.
TEST_F(FloorsQueueTest, AFloorQueuedBeforeTheStripsFirstFrameGrowsItsSlot) {
    engine::RectTransform* rect = Rect("FreshQueue", {100, 1600}, {600, 120});
    // No frame runs between creating the strip and filling it, unlike in the fixture.
    auto* fresh = rect->GetGameObject().AddComponent<FloorsQueue>();
    fresh->Add(sprites[0], button);
    // Pushes sprites[0] back to the second slot, so two silhouettes have to grow.
    fresh->AddFirst(sprites[1]);
    ASSERT_NE(fresh->Silhouette(1), nullptr);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(fresh->Silhouette(0)->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fresh->Silhouette(1)->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fresh->Silhouette(2)->GetTransform().LocalScale().x, FloorsQueue::SMALL_SCALE);
    // Building the silhouettes again on the first frame would raise this count.
    EXPECT_EQ(rect->GetGameObject().ChildCount(), FloorsQueue::COUNT + 2) << "six silhouettes, made once";
    EXPECT_EQ(fresh->At(1)->Image().sprite, sprites[0]);
}

}  // namespace
}  // namespace game
