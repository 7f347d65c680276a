// What the player buys with gems: coins, floors built at once and the double speed.
#include <cmath>

#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/SoundController.h"
#include "game/services/Ad.h"
#include "game/services/Analytics.h"
#include "game/ui/UIController.h"

namespace game {
namespace {

// Takes gems through Pay before a purchase gives anything, and stops when the payment is refused
// or there is no game controller. Coin packs pay the amounts CalculateInstansCoins last stored, so
// it has to run before BuyInstantCoins. Bought floors go through AddFloors, which builds them in
// bulk and then credits their resources and money, while boosters end in ActivateBoosters, which
// extends the double speed.
bool Pay(int gems) { return Controller::game && Controller::game->MinusGems(gems); }

glm::vec2 ShopItem() { return Controller::ui ? Controller::ui->GetLastShopClickedItemPosition() : glm::vec2(); }

// Coins of a purchase: the player's at once, the flight only shows them arriving.
void FlyCoins(LevelsController& levels, double coins) {
    // Credited before the UI check, so the purchase pays even when no flight can be shown.
    levels.CoinFlew(coins);
    if (Controller::ui) Controller::ui->PullCoins(ShopItem(), nullptr, [] {}, PullCoinType::COIN);
}

}  // namespace

void LevelsController::AddGems(int count) {
    GameController* game = Controller::game;
    if (!game) return;
    // The balance changes at once, but ShowHard waits for the flight to arrive, or runs directly
    // without a UI.
    game->CreditHard(count);
    if (Controller::ui) {
        Controller::ui->PullCoins(ShopItem(), nullptr, [] { if (Controller::game) Controller::game->ShowHard(); },
                                  PullCoinType::HARD);
    } else {
        game->ShowHard();
    }
}

void LevelsController::PlayFreeGems() {
    // The video may end after a location switch replaced this controller: the open one pays.
    Ad::PlayReward(AdPlacement::FREE_GEMS, [](bool watched) {
        if (watched && Controller::levels) Controller::levels->AddGems(FREE_GEMS);
    });
}

const std::array<double, 3>& LevelsController::CalculateInstansCoins() {
    // At levelsCount 10 and a block money of 3, first is 2 * 3 * 10000 = 60000, and the packs hold
    // 1, 4 and 9 times that: 60000, 240000 and 540000.
    double first = std::pow(2.0, levelsCount / 10.0) * GetBonusBlockMoney() * 10000;
    for (int i = 0; i < 3; ++i) instantCoins[i] = first * (i + 1) * (i + 1);
    return instantCoins;
}

const std::array<double, 3>& LevelsController::CalculateInstansFloorsCoins() {
    double sum = 0;
    // Neither floor nor sum restarts between packs, so a pack's total includes the smaller ones.
    // This needs instantFloorsCount in ascending order: with counts of 5 and 12, the second pack
    // only adds floors 5 to 11.
    int floor = 0;
    for (int pack = 0; pack < 3; ++pack) {
        for (; floor < instantFloorsCount[pack]; ++floor) {
            sum += std::pow(2.0, (levelsCount + floor) / 10.0) * GetBonusBlockMoney() * 1220;
        }
        instantFloorsCoins[pack] = sum;
    }
    return instantFloorsCoins;
}

void LevelsController::BuyInstantCoins(int packIndex) {
    // The range is tested before Pay, so a bad index neither reads past the prices nor costs gems.
    if (packIndex < 0 || packIndex > 2 || !Pay(instantCoinsPrice[packIndex])) return;
    FlyCoins(*this, instantCoins[packIndex]);
    Analytics::SendUserBoughtCoins(packIndex);
}

void LevelsController::BuyInstantFloors(int packIndex) {
    if (packIndex < 0 || packIndex > 2 || !Pay(instantFloorsPrice[packIndex])) return;
    AddFloors(instantFloorsCount[packIndex]);
    if (Controller::ui) Controller::ui->CloseShop();
    Analytics::SendUserBoughtInstantFloors(packIndex);
}

void LevelsController::BuyBooster(int index) {
    if (index < 0 || index > 2 || !Pay(boosterPrice[index])) return;
    if (Controller::ui) {
        Controller::ui->CloseShop();
        Controller::ui->ShowBoostActivated();
    }
    ActivateBoosters(std::vector<BoosterSettings>{{0, boosterTime[index] * 60}});
    if (Controller::sound) Controller::sound->PlayBigUnlock();
    Analytics::SendUserBoughtBooster(index);
}

void LevelsController::ActivateBoosters(const std::optional<std::vector<BoosterSettings>>& boosters) {
    if (!boosters) return;
    for (const BoosterSettings& booster : *boosters) {
        if (booster.index != 0 || booster.value <= 0) continue;
        // The cap of 16777216 applies to each entry and keeps the 64-bit value within int for the
        // cast.
        doubleSpeedFeature.AppendTime(static_cast<int>(std::min<int64_t>(booster.value, 1 << 24)));
    }
    if (Controller::mesh) Controller::mesh->UpdateSpeed();
}

// Floors of the best type the resources pay for, built at once without taking from the queue.
void LevelsController::AddFloors(int count) {
    std::array<bool, TYPES_COUNT> marked{};
    auto next = [this]() -> std::shared_ptr<FloorSettings> {
        TypeFloor* chosen = types[0].get();
        // Scanning downwards makes the highest open type that can be built win; types[0] remains
        // the choice when none qualifies.
        for (int i = TYPES_COUNT - 1; i >= 0; --i) {
            TypeFloor& type = *types[i];
            if (!type.isOpen) continue;
            // Refreshed for each floor, because the previous one has changed the resources.
            type.UpdateCostAndCanBuild();
            if (!type.canBuild) continue;
            chosen = &type;
            break;
        }
        for (const auto& [resource, cost] : chosen->costs) resources[resource] += cost;
        current = chosen;
        PlusLevel();
        ResourcesController* data = Controller::resources;
        if (!data) return nullptr;
        std::string layout = data->GetRandomLayoutForType(chosen->index);
        return RandomLook(layout, data->GetRandomPaletteNameForTier(chosen->tier));
    };
    OfflineGain gain = BuildInBulk(
        [count](Sequence& sequence, const Sequence::BulkCallbacks& callbacks) { sequence.DrawFloorsCount(count, callbacks); },
        next);
    // Added after the bulk returns, and for all types before the UI loop reads resources.
    for (int i = 0; i < TYPES_COUNT; ++i) {
        if (gain.pickedResources[i] > 0) {
            resources[i] += gain.pickedResources[i];
            marked[i] = true;
        }
    }
    UIController* ui = Controller::ui;
    for (int i = 0; i < TYPES_COUNT; ++i) {
        if (marked[i] && ui) ui->UpdateResource(i, resources[i], resources);
    }
    FlyCoins(*this, gain.totalMoney);
    // Must precede UpdateCanBuy, which is handed these types.
    for (auto& type : types) type->UpdateCanBuild();
    if (ui) {
        for (int i = 0; i < TYPES_COUNT; ++i) ui->UpdateCanBuy(i, resources, TypePointers());
        ui->UpdateResources(resources);
    }
}

}  // namespace game
