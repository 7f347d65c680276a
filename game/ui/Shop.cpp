/*
 * Shows the shop's offers and passes each purchase to the level controller. Bind finds the rows,
 * wires the buttons and writes the fixed prices; OnEnable, set off when Open activates the panel,
 * lifts the currency bar in and works out the coin amounts again. A press stores its button's
 * position before the controller is asked. originalTopContainerPlaces is both the record of the
 * bar's home and the sign that the bar is inside the shop, so Close has to empty it.
 */
#include "game/ui/Shop.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/TextCase.h"
#include "game/scene/SoundController.h"
#include "game/services/Ad.h"
#include "game/services/Analytics.h"
#include "game/ui/MenuParts.h"
#include "game/ui/ShopItem.h"

namespace game {
namespace {

const std::string ROWS = "Safe/Scroll/Content/";

// Coin amounts are formatted by ToKMB, while gems are written in full: GemsLine(50) gives
// "<sprite=2>50".
std::string CoinsLine(double amount) { return "<sprite=0>" + Extensions::ToKMB(amount); }
std::string GemsLine(int gems) { return "<sprite=2>" + std::to_string(gems); }

}  // namespace

Shop& Shop::Bind(engine::GameObject& panel, std::vector<engine::GameObject*> topContainer) {
    auto* shop = panel.AddComponent<Shop>();
    shop->topContainer = std::move(topContainer);
    shop->background = &MenuPart<engine::RectTransform>(panel, "Background").GetGameObject();
    shop->close = &MenuPart<engine::Button>(panel, "Safe/Close");
    shop->freeGems = &MenuPart<engine::Button>(panel, ROWS + "Free/Button");
    shop->getText = &MenuPart<engine::Text>(panel, ROWS + "Free/Button/Label");
    shop->freeGemsCount = &MenuPart<engine::Text>(panel, ROWS + "Free/Top");
    shop->freeTitle = &MenuPart<engine::Text>(panel, ROWS + "FreeTitle");
    shop->instantCoinsTitle = &MenuPart<engine::Text>(panel, ROWS + "CoinsTitle");
    shop->instantFloorsTitle = &MenuPart<engine::Text>(panel, ROWS + "FloorsTitle");
    shop->boostersTitle = &MenuPart<engine::Text>(panel, ROWS + "BoostersTitle");
    auto row = [&](const std::string& name) {
        return &ShopItem::Bind(MenuPart<engine::RectTransform>(panel, ROWS + name).GetGameObject());
    };
    for (size_t i = 0; i < PACKS; ++i) {
        // For i = 1 this names the rows Coins1, Floors1 and Boosters1, so the panel must number
        // its rows from 0 to PACKS - 1.
        std::string n = std::to_string(i);
        shop->buyInstantCoins[i] = row("Coins" + n);
        shop->buyInstantFloors[i] = row("Floors" + n);
        shop->buyBooster[i] = row("Boosters" + n);
        shop->floorsCounts[i] = &MenuPart<engine::Text>(panel, ROWS + "Floors" + n + "/Count/Label");
    }
    // These two come last, because they follow the pointers set above without testing them.
    shop->Wire();
    shop->ShowPrices();
    return *shop;
}

const char* Shop::PlaceName(ScrollToPlace place) {
    switch (place) {
        case ScrollToPlace::GEMS: return "GEMS";
        case ScrollToPlace::COINS: return "COINS";
        case ScrollToPlace::MAIN: return "MAIN";
    }
    // Reached only by a value outside the enum, such as one cast from an integer, which is then
    // reported as MAIN.
    return "MAIN";
}

// Every row remembers where its button is before it asks the level controller, which flies the
// reward from there.
void Shop::Wire() {
    close->onClick.AddListener([this] { Close(); });
    freeGems->onClick.AddListener([this] {
        Pressed(*freeGems);
        if (Controller::levels) Controller::levels->PlayFreeGems();
    });
    auto bind = [this](const std::array<ShopItem*, PACKS>& rows, std::function<void(LevelsController&, int)> buy) {
        for (int i = 0; i < PACKS; ++i) {
            engine::Button* button = rows[size_t(i)]->button;
            // The listener outlives this call, so it copies the button, the index and `buy` rather
            // than referring to them. With no level controller a press only records the position.
            button->onClick.AddListener([this, button, buy, i] {
                Pressed(*button);
                if (Controller::levels) buy(*Controller::levels, i);
            });
        }
    };
    bind(buyInstantCoins, [](LevelsController& levels, int i) { levels.BuyInstantCoins(i); });
    bind(buyInstantFloors, [](LevelsController& levels, int i) { levels.BuyInstantFloors(i); });
    bind(buyBooster, [](LevelsController& levels, int i) { levels.BuyBooster(i); });
}

void Shop::Pressed(engine::Button& button) { lastClickedItem = glm::vec2(button.GetTransform().Position()); }

// The prices and pack sizes are the level controller's, so the panel cannot show other figures
// than the ones it charges and gives.
void Shop::ShowPrices() {
    freeGemsCount->SetText(GemsLine(LevelsController::FREE_GEMS));
    for (size_t i = 0; i < PACKS; ++i) {
        buyInstantCoins[i]->price->SetText(GemsLine(LevelsController::instantCoinsPrice[i]));
        buyInstantFloors[i]->price->SetText(GemsLine(LevelsController::instantFloorsPrice[i]));
        buyBooster[i]->price->SetText(GemsLine(LevelsController::boosterPrice[i]));
        floorsCounts[i]->SetText("+" + std::to_string(LevelsController::instantFloorsCount[i]));
    }
}

void Shop::Start() {
    if (localized) return;
    localized = true;
    Localize();
}

void Shop::Localize() {
    const Localization* texts = Controller::localization;
    if (!texts) return;
    getText->SetText("<sprite=3> " + (*texts)["get"]);
    freeTitle->SetText((*texts)["free"]);
    instantCoinsTitle->SetText((*texts)["instant_coins"]);
    instantFloorsTitle->SetText((*texts)["instant_floors"]);
    boostersTitle->SetText((*texts)["boosters"]);
    for (size_t i = 0; i < PACKS; ++i) {
        // A booster time of 10 reads as "10", then the localization's own space, then its MIN word
        // in lower case.
        buyBooster[i]->SetTopText(std::to_string(LevelsController::boosterTime[i]) + Localization::SPACE +
                                  TextCase::ToLower(texts->MIN));
    }
}

void Shop::Open(ScrollToPlace place) {
    GetGameObject().SetActive(true);
    if (Controller::sound) Controller::sound->PlayOpenMenu();
    Analytics::SendOpenedShop(PlaceName(place));
}

bool Shop::IsOpen() const { return GetGameObject().ActiveSelf(); }

// The bar is remembered only where it stood outside the shop: a shop woken again with the display
// (the bar inside already) keeps the places it had.
void Shop::OnEnable() {
    if (originalTopContainerPlaces.empty()) {
        // All the places are noted before any part moves, because taking one part out shifts the
        // sibling indices of those after it.
        for (engine::GameObject* part : topContainer) {
            originalTopContainerPlaces.push_back({part, part->Parent(), part->SiblingIndex()});
        }
        // Lowest index first, as Close puts the parts back one by one. Take a, B, C, d with B and
        // C lifted: B at 1 gives a, B, d and C at 2 then gives a, B, C, d. The other way round, C
        // at 2 gives a, d, C and B at 1 leaves a, B, d, C.
        std::sort(originalTopContainerPlaces.begin(), originalTopContainerPlaces.end(),
                  [](const Place& a, const Place& b) { return a.siblingIndex < b.siblingIndex; });
        for (engine::GameObject* part : topContainer) part->SetParent(&GetGameObject(), true);
    }
    background->SetActive(true);
    ShowAmounts();
}

void Shop::ShowAmounts() {
    LevelsController* levels = Controller::levels;
    // With no level controller there is nothing to work the amounts out from, so the rows keep the
    // text they had.
    if (!levels) return;
    const std::array<double, 3>& coins = levels->CalculateInstansCoins();
    const std::array<double, 3>& floors = levels->CalculateInstansFloorsCoins();
    for (size_t i = 0; i < PACKS; ++i) {
        buyInstantCoins[i]->SetTopText(CoinsLine(coins[i]));
        buyInstantFloors[i]->SetTopText(CoinsLine(floors[i]));
    }
}

// The bar is not given back here but only in Close, so a shop that is merely put to sleep with the
// display still finds its list filled when it wakes.
void Shop::OnDisable() { background->SetActive(false); }

// A shop that was never opened (or is closed already) has no bar to give back: nothing happens,
// rather than the bar being hung under nothing. The parts go back in the order of their places, so
// each lands at exactly the place it had.
void Shop::Close() {
    if (!IsOpen()) return;
    // The parts leave before the panel is switched off, so the counters are not hidden along with
    // it.
    for (const Place& place : originalTopContainerPlaces) place.part->SetParent(place.parent, true, place.siblingIndex);
    // Emptied so that the next OnEnable notes and lifts the bar again; a filled list would make it
    // take the bar for already inside.
    originalTopContainerPlaces.clear();
    GetGameObject().SetActive(false);
    if (Controller::sound) Controller::sound->PlayCloseMenu();
    Ad::Cancel();
}

}  // namespace game
