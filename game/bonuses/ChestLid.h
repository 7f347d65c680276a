#pragma once

#include "engine/core/Tween.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// The opening of a chest model. The shut chest's own mesh gives way to a copy of an open chest (its
// body, and a "Lid" on the hinge at the body's back top edge), and the lid swings back on its hinge.
class ChestLid {
public:
    static constexpr float SWING_DEGREES = 100.0f;

    // Makes the open copy a child of `chest` on the chest's layer and starts the lid's swing over
    // `seconds`; returns the swing, so that the chest's owner can stop it.
    static engine::Tween SwingOpen(engine::GameObject& chest, const engine::GameObject& openTemplate, float seconds);
};

}  // namespace game
