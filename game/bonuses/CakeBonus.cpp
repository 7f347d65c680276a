/*
 * Runs the odd floor's offer from taking the overlay to giving it back. Execute raises the ribbon,
 * pops the picture in and waits for the player's choice. It then hides everything before it passes
 * the answer on, so the caller's work starts behind a closed overlay. The picture is optional, and
 * without it the ribbon and buttons still run.
 */
#include "game/bonuses/CakeBonus.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/services/Analytics.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/TutorialController.h"

namespace game {

// Gives two lines, for example "<size=110>title</size>", then the floor's phrase followed by "
// <sprite=0>x3".
std::string CakeBonus::RibbonText(const OddFloor& floor) {
    // Spanish words are long: its title is set smaller so the ribbon holds it.
    std::string text = LocalizationHelper::language == Localization::Lang::SPANISH ? "<size=80>" : "<size=110>";
    text += lang()["bonus_title"];
    text += "</size>\n";
    LocalizationHelper::GetBonusFloorPhrase(text, floor.translationKey);
    text += " <sprite=0>x3";
    return text;
}

engine::Routine CakeBonus::Execute(OddFloor floor, std::function<void(bool)> confirm) {
    ui->Initialize(false);
    ui->FadeIn();
    co_await engine::NextFrame();

    ui->ShowParticles();
    Ribbon(RibbonText(floor));
    if (cake) cake->sprite = InterfaceSprites::Get(floor.imageSprite);
    co_await engine::WaitForSeconds(0.2f);

    if (cake) {
        cake->GetGameObject().SetActive(true);
        // Scale zero first, so the pop starts from nothing instead of from the size left by an
        // earlier showing.
        cake->GetTransform().SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(cake->GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OUT_BACK);
    }
    co_await ui->ShowButtons({0, -100}, AdPlacement::ODD_FLOOR, lang().BUILD, lang().LATER);
    const bool isConfirmed = ui->IsConfirmed;

    if (cake) engine::Tween::Scale(cake->GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::IN_BACK);
    // Shorter than the 0.3-second shrink, so the ribbon leaves while the picture is still closing.
    co_await engine::WaitForSeconds(0.2f);
    RibbonOut();
    ui->HideParticles();
    ui->FadeOut(true);
    co_await ui->WaitForHiding();

    if (cake) cake->GetGameObject().SetActive(false);
    if (confirm) confirm(isConfirmed);
    Analytics::OddBonusFloorShown(isConfirmed, floor.layout);
    ui->Release();
}

}  // namespace game
