/*
 * Plays the celebration entirely from tweens and delayed calls, with no per-frame code. StartAnim
 * fills in the texts and pictures, puts the parts in their transparent starting state, then
 * schedules the entrances and the fades together, all timed from the same moment. The parts are
 * independent of each other except at the end, where the fade of the rays also switches the whole
 * popup off.
 */
#include "game/ui/NewFloorType.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/TweenSequence.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/foundation/UiShortcuts.h"

namespace game {
namespace {

// The starting state of an entrance: the icon and texts begin at twice their size and shrink to 1,
// the rays and disc begin at 0 and grow.
void Prepare(engine::Graphic& part, float scale) {
    part.alpha = 0;
    part.GetTransform().SetLocalScale(glm::vec3(scale));
}

}  // namespace

void NewFloorType::Start() {
    if (rays) {
        // Each one-second loop adds another 200 degrees to where the last one ended, and the
        // linear ease keeps the speed even across the joins.
        engine::Tween::RotateLocal(rays->GetTransform(), {0, 0, 200}, 1.0f)
            .SetEase(engine::Ease::LINEAR)
            .SetLoops(-1, engine::LoopType::INCREMENTAL);
    }
    Localize();
    started = true;
}

void NewFloorType::Localize() {
    if (text && Controller::localization) text->SetText((*Controller::localization)["new_type"]);
}

// The fade takes 0.3 s and the shrink 0.5 s from `at`, so the coins, starting at 0.9 s, settle at
// 1.4 s, well before END_AT.
void NewFloorType::ComeIn(engine::Graphic& part, float at) {
    engine::Graphic* shown = &part;
    engine::Tween::DelayedCall(at, [shown] {
        UiShortcuts::DOFade(*shown, 1, 0.3f).SetEase(engine::Ease::IN_CUBIC);
        engine::Tween::Scale(shown->GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OUT_SINE);
    });
}

void NewFloorType::FadeAway(engine::Graphic& part, engine::Ease ease, bool hidesPopup) {
    engine::Tween fade = UiShortcuts::DOFade(part, 0, FADE_OUT).SetDelay(END_AT).SetEase(ease);
    if (!hidesPopup) return;
    engine::GameObject* popup = &GetGameObject();
    fade.OnComplete([popup] { popup->SetActive(false); });
}

void NewFloorType::StartAnim(std::shared_ptr<const engine::Sprite> picture, const std::string& typeName,
                             const std::string& color, const std::string& colorBack, int index, const std::string& count) {
    GetGameObject().SetActive(true);
    // A first showing may come before Start has run, and the heading and the turning rays are
    // needed now.
    if (!started) Start();
    if (back) back->color = engine::Color::Parse(colorBack);
    if (icon) icon->sprite = std::move(picture);
    if (name) name->SetText(LocalizationHelper::Format("<color={1}>{0}</color>", {typeName, color}));
    if (gives && Controller::localization) {
        gives->SetText((*Controller::localization)["gives"] + Localization::SPACE + "<sprite=" + std::to_string(index) + ">");
    }
    if (coins) coins->SetText(LocalizationHelper::Format("+{0}<sprite=\"coin_icon\" index=0>", {count}));

    engine::Graphic* parts[] = {icon, text, name, gives, coins};
    for (engine::Graphic* part : parts) {
        if (part) Prepare(*part, 2.0f);
    }
    if (icon) {
        // The icon comes in without delay and leads; the lines follow from 0.3 s on, 0.2 s apart.
        engine::Tween::Scale(icon->GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OUT_SINE);
        UiShortcuts::DOFade(*icon, 1, 0.3f).SetEase(engine::Ease::IN_CUBIC);
    }
    const float at[] = {0.3f, 0.5f, 0.7f, 0.9f};
    engine::Graphic* lines[] = {text, name, gives, coins};
    for (int i = 0; i < 4; ++i) {
        if (lines[i]) ComeIn(*lines[i], at[i]);
    }
    for (engine::UiImage* behind : {rays, back}) {
        if (!behind) continue;
        Prepare(*behind, 0.0f);
        engine::Graphic* shown = behind;
        engine::Tween::DelayedCall(0.3f, [shown] {
            engine::Tween::Scale(shown->GetTransform(), 1.0f, 0.4f);
            UiShortcuts::DOFade(*shown, 1, 0.3f);
        });
    }
    // These are scheduled now but wait until END_AT, so they do not compete with the entrances for
    // the same alpha.
    for (engine::Graphic* part : parts) {
        if (part) FadeAway(*part, engine::Ease::IN_CUBIC, false);
    }
    if (back) FadeAway(*back, engine::DEFAULT_EASE, false);
    // Shares its delay and length with the other fades, so they have run their course when this
    // one hides the popup.
    if (rays) FadeAway(*rays, engine::DEFAULT_EASE, true);
}

}  // namespace game
