/*
 * Fills one build-menu row from a floor type and passes clicks on its button to `onBuild`. A full
 * redraw through UpdateType stores the type and picks either a blank locked row or a complete one,
 * then leaves the button's look and the price line to the narrower updates. Those can also run
 * alone when resources change, and they return early until a type has been stored. The balance
 * mode decides whether a closed type can be offered for coins or has to wait until it opens.
 */
#include "game/ui/TypeFloorItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/BalanceType.h"
#include "game/core/LevelsController.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/ui/MenuParts.h"
#include "game/ui/MenuTexts.h"

namespace game {
namespace {

// Without a levels controller this answers OLD_BUY, so rows then follow the unlockable rules, not
// those of OLD.
BalanceType Balance() { return Controller::levels ? Controller::levels->balance : BalanceType::OLD_BUY; }

const Localization& Words() { return *Controller::localization; }

void SetActive(engine::Component* part, bool active) {
    if (part) part->GetGameObject().SetActive(active);
}

}  // namespace

TypeFloorItem* TypeFloorItem::AddTo(engine::GameObject& row) {
    // The two button sprites are not looked up here; they stay null until assigned separately.
    auto* item = row.AddComponent<TypeFloorItem>();
    item->background = &MenuPart<engine::UiImage>(row, "Background");
    item->icon = &MenuPart<engine::UiImage>(row, "Picture/Icon");
    item->picture = &MenuPart<engine::RectTransform>(row, "Picture").GetGameObject();
    item->level = &MenuPart<engine::Text>(row, "Picture/Level");
    item->info = &MenuPart<engine::Text>(row, "Info");
    item->profit = &MenuPart<engine::Text>(row, "Profit");
    item->costs = &MenuPart<engine::Text>(row, "Costs");
    item->build = &MenuPart<engine::Button>(row, "Build");
    item->buildImage = &MenuPart<engine::UiImage>(row, "Build");
    item->buildText = &MenuPart<engine::Text>(row, "Build/Label");
    return item;
}

void LabelLook::ApplyTo(engine::Text& text) const {
    text.color = color;
    text.shadowColor = shadow;
}

void TypeFloorItem::Start() {
    // The lambda reads `type` and `icon` at click time, so this single listener serves whichever
    // type the row shows later. Adding it on each redraw would raise `onBuild` several times per
    // click.
    build->onClick.AddListener([this] { onBuild.Invoke(type, icon); });
}

void TypeFloorItem::UpdateType(TypeFloor* shown, const Amounts& resources, const RowContent& content, double multiplier,
                               const RowLooks& looks, bool isPartiallyOpen) {
    type = shown;
    // Only this full redraw changes the button's visibility; UpdateCanBuild alone won't reveal it
    // when a type opens.
    SetActive(build, type->isOpen || isPartiallyOpen);
    bool unlockable = Balance() != BalanceType::OLD;
    // Under OLD every closed type takes this branch, even the partially open one; otherwise a
    // partially open type gets the full row below.
    if (!type->isOpen && (!unlockable || !isPartiallyOpen)) {
        // A locked row: no name, level, yield or picture, the locked background in white.
        EmptyInfo();
        background->sprite = looks.buildBackLocked;
        background->color = engine::Color::White();
        if (!unlockable) {
            // Its button, shown when it is the next type, queues it once it has opened by itself.
            buildText->SetText(Words().BUILD);
            UpdateCanBuild(looks, resources, isPartiallyOpen);
        } else {
            // Its price line too: after a location switch it may still show the last location's price.
            UpdateCosts(resources, isPartiallyOpen);
        }
        return;
    }
    ShowInfo(content, multiplier);
    background->sprite = looks.buildBack;
    bool partial = unlockable && isPartiallyOpen;
    background->color = partial ? PARTIALLY_OPEN_TINT : content.backgroundColor;
    // Assigned on both outcomes, so a row drawn grey while on offer regains its colours once its
    // type is open.
    icon->grayscale = partial;
    buildText->SetText(partial ? Words().UNLOCK : Words().BUILD);
    UpdateCanBuild(looks, resources, isPartiallyOpen);
}

void TypeFloorItem::ShowInfo(const RowContent& content, double multiplier) {
    picture->SetActive(true);
    icon->sprite = content.sprite;
    // A sprite wins over the rendered picture, and the unused source is nulled so a reused row
    // drops its previous image.
    icon->renderTexture = content.sprite ? nullptr : content.picture;
    info->SetText("<size=60><color=" + content.textColor + ">" + content.name + "</size></color>\n" + content.description);
    level->SetText(MenuTexts::Level(Words().LVL, type->Level()));
    // The multiplier scales only the coin figure: 100 per floor at multiplier 2 is formatted from
    // 200, while `profit` is shown unscaled.
    profit->SetText("+" + Extensions::ToKMB(type->profit) + "<sprite=" + std::to_string(type->index) + ">\t+" +
                    Extensions::ToKMB(type->MoneyPerFloor() * multiplier) + "<sprite=\"coin_icon\" index=0>");
}

void TypeFloorItem::EmptyInfo() {
    info->SetText("");
    level->SetText("");
    profit->SetText("");
    picture->SetActive(false);
}

void TypeFloorItem::UpdateCanBuild(const RowLooks& looks, const Amounts& resources, bool isPartiallyOpen) {
    if (!type) return;  // not drawn yet: the first full redraw comes when the menu opens
    bool buildable = type->isOpen && type->canBuild;
    if (Balance() == BalanceType::OLD) {
        buildImage->sprite = buildSprite;
        ShowAction(buildable, looks);
    } else {
        buildImage->sprite = isPartiallyOpen ? unlockSprite : buildSprite;
        // A closed type fails `buildable`, so on offer its look depends on `canUpgrade` alone.
        ShowAction(buildable || (isPartiallyOpen && type->canUpgrade), looks);
    }
    UpdateCosts(resources, isPartiallyOpen);
}

// Checks neither the mode nor `isOpen`, so it suits only the row on offer; on an open row it would
// replace the resource costs with a coin price.
void TypeFloorItem::UpdateCanUnlock(const RowLooks& looks) {
    if (!type) return;
    ShowAction(type->canUpgrade, looks);
    costs->SetText(MenuTexts::CoinPrice(type->price, type->canUpgrade));
}

void TypeFloorItem::ShowAction(bool possible, const RowLooks& looks) {
    (possible ? looks.green : looks.gray).ApplyTo(*buildText);
    buildImage->grayscale = !possible;
}

void TypeFloorItem::UpdateCosts(const Amounts& resources, bool isPartiallyOpen) {
    // Tested first, so a locked type with no costs shows a blank line, not the word for free.
    if (!type->isOpen && !isPartiallyOpen) {
        costs->SetText("");
    } else if (type->costs.empty()) {
        costs->SetText(Words().FREE);
    } else if (!type->isOpen && Balance() != BalanceType::OLD) {
        costs->SetText(MenuTexts::CoinPrice(type->price, type->canUpgrade));
    } else {
        std::string line;
        for (const auto& [resource, cost] : type->costs) {
            // Costs are stored as negative amounts: a cost of -50 needs at least 50 held and is
            // printed as 50. An index outside the array counts as not held, which avoids reading
            // past its eight entries.
            bool held = resource >= 0 && resource < int(resources.size()) && resources[size_t(resource)] >= -cost;
            line += "<sprite=" + std::to_string(resource) + "><color=" + (held ? MenuTexts::AFFORDABLE : MenuTexts::SHORT) +
                    ">" + Extensions::ToKMB(-cost) + "</color> ";
        }
        costs->SetText(line);
    }
}

}  // namespace game
