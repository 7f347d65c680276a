/*
 * Switches the button between its two looks, with StopPulse run first in both so that the sign is
 * back at its normal size.
 */
#include "game/ui/HoldManagerButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Extensions.h"

namespace game {

void HoldManagerButton::OfferedLook() {
    if (image) image->color.a = 1.0f;
    // The pulse has to start from scale 1, or it would swing between 1.15 and wherever the last
    // one stopped.
    StopPulse();
    if (!max) return;
    // Out to 1.15 and back, over and over.
    tween = engine::Tween::Scale(max->GetTransform(), PULSE_SCALE, PULSE_TIME)
                .SetLoops(-1, engine::LoopType::YOYO)
                .SetTarget(&max->GetGameObject());
}

void HoldManagerButton::RunningLook() {
    StopPulse();
    if (image) image->color.a = 0.5f;
}

void HoldManagerButton::StopPulse() {
    Extensions::Stop(&tween);
    tween = {};
    if (max) max->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

void HoldManagerButton::OnDisable() {
    Extensions::Stop(&tween);
}

}  // namespace game
