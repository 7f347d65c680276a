/*
 * Fills in a TeacherOffer and leaves the running of the scene to RunTeacherOffer. The two hooks
 * share the ribbon: one shows it with an enlarged text, the other fades it out and puts the size
 * back for later users.
 */
#include "game/bonuses/HoldManagerBonus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/services/Analytics.h"

namespace game {

engine::Routine HoldManagerBonus::Execute(std::function<void()> confirm) {
    TeacherOffer offer;
    offer.skin = "fingerman";
    offer.cloudPosition = {84, 0};
    offer.cloudSize = {530, 465};
    offer.speechKey = "hold_manager_speech";
    offer.placement = AdPlacement::HOLD_MANAGER;
    offer.confirm = std::move(confirm);
    offer.report = [](bool confirmed) { Analytics::SendHoldManager(confirmed); };
    offer.afterTeacher = [this] {
        Ribbon(lang()["max_speed"], 490, 710);
        if (ribbonText) ribbonText->fontSize = RIBBON_FONT_SIZE;
    };
    offer.afterFadeOut = [this] {
        if (!ribbon || !ribbonText) return;
        UiShortcuts::DOFade(*ribbonText, 0.0f, 0.2f);
        // Plain pointers are copied for the callback, which runs after this hook has returned.
        engine::Text* text = ribbonText;
        engine::GameObject* object = &ribbon->GetGameObject();
        // The other scenes show the ribbon at its usual size.
        UiShortcuts::DOFade(*ribbon, 0.0f, 0.2f).OnComplete([text, object] {
            // The size changes once the ribbon's fade is over, so the text does not visibly jump
            // while fading.
            text->fontSize = USUAL_RIBBON_FONT_SIZE;
            object->SetActive(false);
        });
    };
    co_await RunTeacherOffer(std::move(offer));
}

}  // namespace game
