/*
 * Draws an offer to upgrade, evolve or unlock a floor type and passes its clicks to the level
 * controller. UpdateItem only stores the offer and marks it dirty; LateUpdate then redraws once,
 * however many offers came in that frame. Redraw works out the gains from the type's present and
 * next values, then sets the texts, the icons, the button's look and whether holding may repeat.
 * Start must have run before the hold control and the text pops take part.
 */
#include "game/ui/FastUpgrade.h"

#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/IntegerToString.h"
#include "game/foundation/Localization.h"
#include "game/foundation/UiShortcuts.h"
#include "game/ui/ClickAndHold.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/Scaler.h"

namespace game {
namespace {

Scaler* PopOf(engine::Text* text) {
    if (!text) return nullptr;
    Scaler* scaler = text->GetComponent<Scaler>();
    // Adds the pop component to a text that has none, so the scene need not prepare it.
    return scaler ? scaler : text->GetGameObject().AddComponent<Scaler>();
}

std::string Hex(engine::Color color) { return color.ToHex(); }

}  // namespace

engine::GameObject& FastUpgrade::Button() const { return fastUpgrade->GetGameObject(); }

void FastUpgrade::Start() {
    upgradeScalers = {PopOf(fastUpgradeTitle), PopOf(fastUpgradeProfits), PopOf(fastUpgradeMoney), PopOf(fastUpgradeLevel)};
    hold = fastUpgrade ? fastUpgrade->GetComponent<ClickAndHold>() : nullptr;
    // A hold event goes through the same action as a click, so it makes a step and pops the texts
    // too.
    if (hold) hold->onHold.AddListener([this] { Clicked(); });
    const Localization* words = Controller::localization;
    if (words && words->language == Localization::Lang::UKRAINIAN && fastUpgrade) {
        // The Ukrainian captions need a wider button.
        auto* rect = fastUpgrade->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta({225, rect->SizeDelta().y});
        rect->SetAnchoredPosition({-130, rect->AnchoredPosition().y});
    }
}

void FastUpgrade::UpdateItem(TypeFloor* offered, double multiplier, bool ad) {
    min = offered;
    pointsMultiplier = multiplier;
    isAd = ad;
    ugradeInvalidate = true;
}

void FastUpgrade::Clicked() {
    if (Controller::levels) Controller::levels->FastUpdateClicked();
    for (Scaler* scaler : upgradeScalers) {
        if (scaler) scaler->Add();
    }
}

void FastUpgrade::LateUpdate() {
    if (!ugradeInvalidate) return;
    ugradeInvalidate = false;
    // A null offer clears the mark but draws nothing, so the button keeps its last texts.
    if (min) Redraw();
}

void FastUpgrade::Redraw() {
    const Localization& words = *Controller::localization;
    bool canUpgrade = min->canUpgrade, open = min->isOpen, evolve = min->IsEvolve();
    auto [nextProfit, nextHold, nextPerBlock] = min->GetNextProfitAndHoldSpeed();
    // A closed type yields nothing yet, so its whole next profit counts as the gain.
    double resourceGain = open ? nextProfit - min->profit : nextProfit;
    double now = min->moneyPerBlock * min->GetHoldSpeed() * pointsMultiplier;
    // An open type shows the difference: 10 per block at hold speed 2 and multiplier 3 earns 60
    // now, 12 at speed 2.5 will earn 90, so the text says +30. A closed type shows the 60 itself.
    double coinGain = open ? pointsMultiplier * nextPerBlock * nextHold - now : now;
    std::string gainColor = "<color=" + Hex(evolve ? evolveColor : upgradeColor) + ">+";

    fastUpgradeTitle->SetText(words.GetTypeName(min->index));
    UiShortcuts::SetWithPrefferedSize(*fastUpgradeTitle);
    bool showsResource = resourceGain > 0;
    fastUpgradeProfits->GetGameObject().SetActive(showsResource);
    if (profitsIcon) profitsIcon->GetGameObject().SetActive(showsResource);
    if (showsResource) {
        fastUpgradeProfits->SetText(gainColor + Extensions::ToKMB(resourceGain) + "</color>");
        UiShortcuts::SetWithPrefferedSize(*fastUpgradeProfits);
        if (profitsIcon) profitsIcon->sprite = InterfaceSprites::Floor(min->index).resource;
    }
    fastUpgradeMoney->SetText(gainColor + Extensions::ToKMB(coinGain) + "</color>");
    UiShortcuts::SetWithPrefferedSize(*fastUpgradeMoney);

    const std::string& action = open ? (evolve ? words.EVOLVE : words.UPGRADE) : words.UNLOCK;
    std::string caption = std::string("<color=") + (canUpgrade || isAd ? "#fff" : "#808080") + ">" + action + "</color>\n";
    // A step the player can afford shows its price even when a video is on offer; the video sign
    // needs both an uncovered price and the ad.
    if (!canUpgrade && isAd) {
        caption += "<size=50><sprite=3>";
        if (hold) hold->shouldStop = true;
    } else {
        caption += std::string("<sprite=0><color=") + (canUpgrade ? "#fff" : "#f55") + ">" + Extensions::ToKMB(min->price) +
                   "</color>";
        if (hold) hold->shouldStop = false;
    }
    textOnButton->SetText(caption);

    int level = min->Level();
    // Levels within the table use its ready strings; others are converted on the spot.
    fastUpgradeLevel->SetText(words.LVL + Localization::SPACE +
                              (level >= 0 && level < IntegerToString::COUNT ? IntegerToString::Get(level) : std::to_string(level)));
    if (fastUpgradeIcon) fastUpgradeIcon->sprite = InterfaceSprites::Floor(min->index).medium;
    // The order matters: not available wins over the rest, and evolve is tested before open. An
    // offer paid by video keeps its normal look.
    Look look = !canUpgrade && !isAd ? NOT_AVAILABLE : evolve ? EVOLVE : open ? UPGRADE : UNLOCK;
    if (upgradeButtonSprites[look]) fastUpgrade->sprite = upgradeButtonSprites[look];
}

}  // namespace game
