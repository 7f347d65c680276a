/*
 * Advances three phases at different speeds and turns their sines into a small move and tilt. The
 * move is added to the current position, while the tilt is set outright.
 */
#include "game/ui/Tessellation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

float Advance(float phase, float speed, float delta) {
    // One subtraction is enough while a step stays within a period: 6.2 + 0.1 = 6.3 wraps to about
    // 0.017, and the sine continues without a jump.
    phase += speed * delta;
    return phase > Tessellation::PERIOD ? phase - Tessellation::PERIOD : phase;
}

}  // namespace

void Tessellation::Update() {
    if (!isEnable) return;
    float delta = engine::Time::DeltaTime();
    timeX = Advance(timeX, 5.0f, delta);
    timeY = Advance(timeY, 3.5f, delta);
    rotation = Advance(rotation, 2.87f, delta);
    // The moves add up frame by frame, so the element swings about where it began.
    glm::vec2 move(1.5f * std::sin(timeX), 1.5f * std::sin(timeY + 1.0f));
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + move);
    } else {
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + glm::vec3(move, 0.0f));
    }
    GetTransform().SetLocalRotation(engine::Rotation::FromEuler(0.0f, 0.0f, std::sin(rotation)));
}

}  // namespace game
