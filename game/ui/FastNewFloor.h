#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/core/AddToQueueSource.h"

namespace engine {
class Button;
class RectTransform;
struct Sprite;
class UiImage;
}  // namespace engine

namespace game {

class TypeFloor;

// One button of the fast-build bar: it shows a floor type's picture (in colour when the type can
// be bought now, in greys when not) and a tap queues a floor of that type, or unlocks it.
class FastNewFloor : public engine::Cloneable<FastNewFloor> {
public:
    static constexpr float DRAG_RISE = 20.0f;

    FastNewFloor() = default;
    FastNewFloor(const FastNewFloor& other) : Cloneable(other) {}

    // The shown type; null before the bar gives one.
    TypeFloor* Type() const { return type; }
    engine::UiImage* Icon() const { return icon; }
    engine::RectTransform* Rect() const { return rectTransform; }

    // Sets the type and its two pictures, then redraws.
    void UpdateItem(TypeFloor* shown, std::shared_ptr<const engine::Sprite> enabled,
                    std::shared_ptr<const engine::Sprite> disabled);
    // The picture in colour when the type can be bought now, else in greys.
    void UpdateCanBuy();
    // Replays the hint bounce.
    void PlayDrag();
    // Queues (or unlocks) the shown type through the level controller.
    virtual void Click(AddToQueueSource source);

    void Awake() override;

private:
    engine::Button* button = nullptr;
    engine::UiImage* icon = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    TypeFloor* type = nullptr;
    engine::Tween dragTween;
    std::shared_ptr<const engine::Sprite> enabledSprite;
    std::shared_ptr<const engine::Sprite> disabledSprite;
};

}  // namespace game
