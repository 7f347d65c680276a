/*
 * Keeps a row of pictures packed from slot 0 upward, so size is both the number of shown pictures
 * and the index of the next free slot. Add fills that slot, AddFirst and RemoveFirst shift the row
 * by one, and a shifted picture glides to its new slot in its own Update. The images array says
 * which picture owns a slot, while pool holds each picture ever made, including one still flying
 * out. A picture that has been switched off counts as free for the next TakePicture.
 */
#include "game/ui/FloorsQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/FlyingImage.h"

namespace game {
namespace {

engine::RectTransform* MakeRect(engine::GameObject& object, glm::vec2 size) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetAnchors(FloorsQueue::UP, FloorsQueue::UP);
    rect->SetSizeDelta(size);
    return rect;
}

}  // namespace

// Works in screen units: the offsets are canvas units multiplied by the canvas scale. At scale 2,
// slot 2 lies (70 + 180) * 2 = 500 right of the strip's own position and 120 below it. Without a
// canvas the scale falls back to 1.
glm::vec2 FloorsQueue::SlotPosition(int slot) const {
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    return glm::vec2(GetTransform().Position()) + glm::vec2(70.0f + 90.0f * static_cast<float>(slot), -60.0f) * scale;
}

void FloorsQueue::Start() { BuildSilhouettes(); }

// The silhouettes are made by the first of Start and the first queued picture: a floor can be queued
// before the strip's first frame (a restored queue, or a tap in the game's first frame).
void FloorsQueue::BuildSilhouettes() {
    if (silhouettes[0]) return;
    for (int i = 0; i < COUNT; ++i) {
        engine::GameObject* object = GetScene().CreateObject("silhouette", &GetGameObject());
        engine::RectTransform* rect = MakeRect(*object, SILHOUETTE_SIZE);
        auto* image = object->AddComponent<engine::UiImage>();
        image->sprite = floorPreviewSilhouette;
        image->raycastTarget = false;
        rect->SetPosition(glm::vec3(SlotPosition(i), 0.0f));
        object->GetTransform().SetLocalScale(glm::vec3(SMALL_SCALE));
        silhouettes[static_cast<size_t>(i)] = image;
    }
    silhouettes[COUNT - 1]->GetGameObject().SetActive(false);
}

FlyingImage* FloorsQueue::TakePicture() {
    for (FlyingImage* picture : pool) {
        // A picture on its way out is still active, so it is not handed out again before it has
        // arrived.
        if (!picture->GetGameObject().ActiveSelf()) {
            picture->GetGameObject().SetActive(true);
            return picture;
        }
    }
    engine::GameObject* object = GetScene().CreateObject("FloorPicture", &GetGameObject());
    // Kept off while the parts are added: FlyingImage::Awake looks up the rectangle and the image,
    // and it has to find both.
    object->SetActive(false);
    MakeRect(*object, IMAGE_SIZE);
    object->AddComponent<engine::UiImage>()->raycastTarget = false;
    auto* picture = object->AddComponent<FlyingImage>();
    object->SetActive(true);
    pool.push_back(picture);
    return picture;
}

void FloorsQueue::Grow(int slot, bool animated) {
    engine::Transform& silhouette = silhouettes[static_cast<size_t>(slot)]->GetTransform();
    // Ends a grow or shrink still running on this silhouette, which would otherwise fight over the
    // same scale.
    engine::Tween::Kill(silhouettes[static_cast<size_t>(slot)]->GetGameObject());
    if (animated) {
        engine::Tween::Scale(silhouette, 1.0f, GROW_TIME);
    } else {
        silhouette.SetLocalScale(glm::vec3(1.0f));
    }
}

void FloorsQueue::Shrink(int slot) {
    engine::Tween::Kill(silhouettes[static_cast<size_t>(slot)]->GetGameObject());
    engine::Tween::Scale(silhouettes[static_cast<size_t>(slot)]->GetTransform(), SMALL_SCALE, GROW_TIME);
}

void FloorsQueue::Add(std::shared_ptr<const engine::Sprite> sprite, const engine::UiImage* from, bool isAnim) {
    if (size >= COUNT) {
        // The queue's rules keep it within six; a seventh picture would have no slot.
        engine::Log::Warning("The build-queue strip is full ({} slots); a queued floor's picture is not shown", COUNT);
        return;
    }
    BuildSilhouettes();
    int slot = size;
    FlyingImage* picture = TakePicture();
    images[static_cast<size_t>(slot)] = picture;
    glm::vec3 at(SlotPosition(slot), 0.0f);
    if (isAnim && from) {
        glm::vec3 start = from->GetTransform().Position();
        const auto* fromRect = from->GetComponent<engine::RectTransform>();
        glm::vec3 fromSize(fromRect ? fromRect->Size() : IMAGE_SIZE, 0.0f);
        picture->FlyFrom(start, fromSize, SlotPosition(slot), std::move(sprite));
        Grow(slot, true);
    } else {
        picture->SetImage(std::move(sprite), at);
        Grow(slot, false);
    }
    ++size;
}

void FloorsQueue::AddFirst(std::shared_ptr<const engine::Sprite> sprite) {
    if (size >= COUNT) {
        engine::Log::Warning("The build-queue strip is full ({} slots); the odd floor's picture is not shown", COUNT);
        return;
    }
    BuildSilhouettes();
    // Goes from right to left so that slot i + 1 is vacant before its neighbour moves in. With A
    // and B queued, B goes to slot 2 first, then A to slot 1, and slot 0 is left for the new
    // picture. The size check above guarantees that slot 5 is empty.
    for (int i = COUNT - 2; i >= 0; --i) {
        FlyingImage* moving = images[static_cast<size_t>(i)];
        if (!moving) continue;
        if (!images[static_cast<size_t>(i + 1)]) {
            Grow(i + 1, true);
            if (i + 1 == COUNT - 1) silhouettes[COUNT - 1]->GetGameObject().SetActive(true);
        }
        images[static_cast<size_t>(i + 1)] = moving;
        images[static_cast<size_t>(i)] = nullptr;
        moving->FlyTo(SlotPosition(i + 1));
    }
    FlyingImage* picture = TakePicture();
    images[0] = picture;
    picture->SetImage(std::move(sprite), glm::vec3(SlotPosition(0), 0.0f));
    Grow(0, false);
    ++size;
}

void FloorsQueue::RemoveFirst() {
    // An empty strip has no picture in slot 0, so the call does nothing and size can't drop below
    // zero.
    FlyingImage* leaving = images[0];
    if (!leaving) return;
    engine::UiImage* current = currentFloorIcon;
    // The icon changes on arrival, not at once. The picture leaves the images array below but
    // stays in pool, so Reset can still cancel the flight.
    leaving->FlyToEnd(end, [current](FlyingImage& arrived) {
        if (current) current->sprite = arrived.Image().sprite;
    });
    for (int i = 0; i < COUNT - 1; ++i) {
        FlyingImage* moving = images[static_cast<size_t>(i + 1)];
        images[static_cast<size_t>(i)] = moving;
        if (moving) moving->FlyTo(SlotPosition(i));
        if (moving && i + 1 == COUNT - 1) silhouettes[COUNT - 1]->GetGameObject().SetActive(false);
    }
    images[COUNT - 1] = nullptr;
    --size;
    // After the decrement size is the slot just vacated: with three pictures before the call, slot
    // 2 shrinks.
    Shrink(size);
}

void FloorsQueue::UpdateCurrentFloorIcon(std::shared_ptr<const engine::Sprite> icon) {
    if (currentFloorIcon) currentFloorIcon->sprite = std::move(icon);
}

void FloorsQueue::UpdateCurrentFloorColor(engine::Color color) {
    if (currentFloorIcon) currentFloorIcon->color = color;
}

void FloorsQueue::Reset() {
    size = 0;
    // Switching a picture off also stops its flight through FlyingImage::OnDisable, so an outgoing
    // picture no longer changes the current icon.
    for (FlyingImage* picture : pool) picture->GetGameObject().SetActive(false);
    images.fill(nullptr);
    for (engine::UiImage* silhouette : silhouettes) {
        if (!silhouette) continue;
        engine::Tween::Kill(silhouette->GetGameObject());
        silhouette->GetTransform().SetLocalScale(glm::vec3(SMALL_SCALE));
    }
    if (silhouettes[COUNT - 1]) silhouettes[COUNT - 1]->GetGameObject().SetActive(false);
}

}  // namespace game
