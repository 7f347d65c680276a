/*
 * Plays one showing of a reward text each time its object is switched on. Scale and alpha are
 * reset, a tween lifts the rect while a routine waits and fades, and the routine ends by switching
 * the object off.
 */
#include "game/ui/DroneTextPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/UiShortcuts.h"

namespace game {

void DroneTextPoint::Setup(double value, int sprite, const std::string& asset) {
    if (text) text->SetText("<sprite=\"" + asset + "\" index=" + std::to_string(sprite) + "> " + Extensions::ToKMB(value));
}

void DroneTextPoint::OnEnable() {
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    if (text) text->alpha = 1;
    Extensions::Stop(&rise);
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // The target is measured from where the rect stands now, so the object must be placed
        // before it is switched on.
        rise = UiShortcuts::DoAnchorOnlyY(*rect, rect->AnchoredPosition().y + RISE, RISE_TIME).SetEase(engine::Ease::OUT_CIRC);
    }
    StartRoutine(Fade());
}

void DroneTextPoint::OnDisable() { Extensions::Stop(&rise); }

// The test comes before each step, so the last step may leave the alpha a little below 0.
engine::Routine DroneTextPoint::Fade() {
    // The fade takes 1 / 1.5, about 0.67 s, after this second, so it ends just after the 1.6 s
    // rise.
    co_await engine::WaitForSeconds(SHOW_TIME);
    while (text && text->alpha > 0) {
        text->alpha -= FADE_SPEED * engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    GetGameObject().SetActive(false);
}

}  // namespace game
