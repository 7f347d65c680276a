/*
 * Runs one button of a floor bar. Awake finds the parts, connects the tap and prepares a paused
 * bounce; UpdateItem then hands over the type and its pictures, and UpdateCanBuy picks between
 * them. Taps go on to the level controller together with the icon's object.
 */
#include "game/ui/FastNewFloor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"

namespace game {

void FastNewFloor::Awake() {
    button = GetComponent<engine::Button>();
    rectTransform = GetComponent<engine::RectTransform>();
    if (engine::GameObject* iconObject = GetGameObject().Find("Icon")) icon = iconObject->GetComponent<engine::UiImage>();
    if (button) button->onClick.AddListener([this] { Click(AddToQueueSource::FAST); });
    if (!rectTransform) return;
    engine::RectTransform* rect = rectTransform;
    // Relative, so the rect moves 20 up from its place; four yoyo loops of 0.1 s go up, down, up,
    // down and end where they began. Without auto-kill the tween outlives its run, which PlayDrag
    // needs to restart it.
    dragTween = engine::Tween::To<glm::vec2>([rect] { return rect->AnchoredPosition(); },
                                             [rect](const glm::vec2& at) { rect->SetAnchoredPosition(at); },
                                             glm::vec2(0.0f, DRAG_RISE), 0.1f)
                    .SetRelative()
                    .SetEase(engine::Ease::IN_SINE)
                    .SetLoops(4, engine::LoopType::YOYO)
                    .SetAutoKill(false)
                    .SetTarget(&GetGameObject());
    dragTween.Pause();
}

void FastNewFloor::UpdateItem(TypeFloor* shown, std::shared_ptr<const engine::Sprite> enabled,
                              std::shared_ptr<const engine::Sprite> disabled) {
    type = shown;
    enabledSprite = std::move(enabled);
    disabledSprite = std::move(disabled);
    UpdateCanBuy();
}

void FastNewFloor::UpdateCanBuy() {
    if (!icon || !type) return;
    // An open type is judged by whether another floor can be built, a closed one by its upgrade
    // flag.
    bool canBuy = type->isOpen ? type->canBuild : type->canUpgrade;
    icon->sprite = canBuy || !disabledSprite ? enabledSprite : disabledSprite;
}

void FastNewFloor::PlayDrag() { dragTween.Restart(); }

void FastNewFloor::Click(AddToQueueSource source) {
    if (type && Controller::levels) {
        Controller::levels->ClickAddToQueue(type, icon ? &icon->GetGameObject() : nullptr, source);
    }
}

}  // namespace game
