#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class HoldRepeat;
}  // namespace engine

namespace game {

// A button that repeats its action while held: one action on release after a short press, and
// while held a first repeat after 0.5 s and then one every 0.1 s, each with a small punch of the
// button. A step on a button that has stopped acting plays the refusal sound instead of acting.
// It needs a Button and a HoldRepeat on its object, whose presses and timing it uses.
class ClickAndHold : public engine::Cloneable<ClickAndHold> {
public:
    ClickAndHold() = default;
    ClickAndHold(const ClickAndHold& other) : Cloneable(other) {}

    // The action; users subscribe to it.
    engine::UiEvent<> onHold;
    // Set by a user to end a running hold at its next due repeat, with no further action.
    bool shouldStop = false;

    bool interactable() const;
    void SetInteractable(bool value);
    bool IsHold() const;

    void Awake() override;
    void Update() override;

private:
    void Step();

    engine::Button* button = nullptr;
    engine::HoldRepeat* repeat = nullptr;
    engine::Tween tween;
};

}  // namespace game
