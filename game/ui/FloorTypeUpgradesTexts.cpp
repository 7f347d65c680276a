// The upgrade menu's texts: the selected type's figures with the gains of its next step, and the
// upgrade button's caption and price.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/FloorTypeUpgrades.h"
#include "game/ui/MenuTexts.h"

namespace game {
namespace {

// "<color=tint>+gain": what the next step adds, when it adds anything.
std::string Gain(const char* tint, double now, double next, bool closed) {
    // An equal or lower next value adds no text. With closed false the colour tag stays open,
    // which suits only a gain at the very end of a text.
    if (!(next > now)) return "";
    std::string text = std::string("<color=") + tint + ">+" + Extensions::ToKMB(next - now);
    if (closed) text += "</color>";
    return text;
}

}  // namespace

// selectedIndex must already point at this type, because UpdateCanUpgrade looks the type up by it
// instead of taking the argument.
void FloorTypeUpgrades::Fill(const TypeFloor& type) {
    Localization& words = *Controller::localization;
    const char* tint = type.IsEvolve() ? EVOLVE_TINT : UPGRADE_TINT;
    name->SetText(words.GetTypeName(type.index));
    level->SetText(MenuTexts::Level(words.LEVEL, type.Level()));
    nextTierLevel->SetText(MenuTexts::Level(words.LVL, type.NextTierLevel()));
    currentTier->SetText(words.GetTierName(type.tier));
    nextTier->SetText(words.GetTierName(type.tier + 1));
    requiresText->SetText(Requires(type, tint));
    FillGains(type, tint);
    auto* bar = progress->GetComponent<engine::RectTransform>();
    // pump counts from zero, so one is added: pump 4 with max 10 gives 5 / 10 * 395 = 197.5, and
    // pump 9 fills the bar. The casts keep the division from dropping its fraction, and max must
    // not be zero.
    bar->SetSizeDelta({float(type.pump + 1) / float(type.max) * PROGRESS_WIDTH, bar->SizeDelta().y});
    UpdateCanUpgrade();
    if (Controller::resources) {
        SetPreviews(Controller::resources->GetTierPreview(type.tier), Controller::resources->GetTierPreview(type.tier + 1));
    }
}

// Costs are stored as negative amounts and shown positive. A cost of -20 that becomes -25 shows 20
// and then a tinted 25, the whole new need and not the difference. A resource that does not rise
// shows one number, and one found only in the next costs is not listed.
std::string FloorTypeUpgrades::Requires(const TypeFloor& type, const char* tint) const {
    if (type.costs.empty()) return Controller::localization->FREE;
    std::map<int, double> next = type.GetNextCosts();
    std::string text;
    for (const auto& [resource, cost] : type.costs) {
        text += "<sprite=" + std::to_string(resource) + ">" + Extensions::ToKMB(-cost) + " ";
        auto rise = next.find(resource);
        if (rise != next.end() && -rise->second > -cost) {
            text += std::string("<color=") + tint + "><sprite=\"coin_icon\" index=1 tint=1>" + Extensions::ToKMB(-rise->second) +
                    "</color>";
        }
        text += "\n";
    }
    return text;
}

void FloorTypeUpgrades::FillGains(const TypeFloor& type, const char* tint) {
    const Localization& words = *Controller::localization;
    auto [nextProfit, nextHold, nextPerBlock] = type.GetNextProfitAndHoldSpeed();
    int hold = type.GetHoldSpeed();
    produces->SetText("<sprite=" + std::to_string(type.index) + ">" + Extensions::ToKMB(type.profit) +
                      Gain(tint, type.profit, nextProfit, false));
    // Income per second is money per block times blocks per second. At 3 and 4 it is 12; if the
    // next step brings 5 and 5, that makes 25 and the gain is 13.
    double perSecond = type.moneyPerBlock * hold;
    income->SetText("<sprite=0>" + Extensions::ToKMB(perSecond) + Gain(tint, perSecond, nextPerBlock * nextHold, true) +
                    "/" + words.S);
    speed->SetText(Extensions::ToKMB(hold) + Gain(tint, hold, nextHold, true) + Localization::SPACE + words.BLOCKS_PER_SEC);
}

// Also called on its own when coins change, so it returns early when no type is selected.
void FloorTypeUpgrades::UpdateCanUpgrade() {
    if (selectedIndex < 0 || selectedIndex >= int(types.size()) || !types[size_t(selectedIndex)]) return;
    const TypeFloor& type = *types[size_t(selectedIndex)];
    const Localization& words = *Controller::localization;
    bool evolve = type.IsEvolve();
    bool covered = type.canUpgrade;
    upgradeText->SetText((evolve ? words.EVOLVE : words.UPGRADE) + "\n<sprite=0><color=" +
                         (covered ? MenuTexts::AFFORDABLE : MenuTexts::SHORT) + ">" + Extensions::ToKMB(type.price));
    upgradeText->color = upgradeTextColorStates[covered ? 0 : 1];
    // Being short of coins outranks evolving for the button's sprite, though the caption still
    // says which step is next. The bar below depends on evolve alone.
    upgradeImage->sprite = upgradeButtonStates[covered ? (evolve ? 1 : 0) : 2];
    progress->sprite = progressSprites[evolve ? 1 : 0];
}

}  // namespace game
