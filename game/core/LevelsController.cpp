/*
 * Update drives the timed features and clocks by the game's step. In play, coins enter through
 * CoinFlew and resources through ResourceFlew, which add to the purse and then refresh what
 * depends on it: the counters, the floor types and, for coins, the registered listeners.
 * FillTypeFloors must have run before either, since the floor types are used without a null test.
 * The level multiplier is worked out anew whenever floors are added.
 */
#include "game/core/LevelsController.h"

#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/SerialExecutor.h"
#include "engine/core/Time.h"
#include "game/construction/MeshController.h"
#include "game/core/PersistentManager.h"
#include "game/foundation/Controller.h"
#include "game/services/Analytics.h"
#include "game/ui/UIController.h"

namespace game {

LevelsController::LevelsController() : saveExecutor(std::make_unique<engine::SerialExecutor>("save")) {}

// Saves still queued are written before the controller goes; what they post back is dropped.
LevelsController::~LevelsController() {
    // The flow goes first: it lets go of its listeners on this controller, which must still be whole.
    locationFlow.reset();
    alive.reset();
    saveExecutor.reset();
    if (Controller::levels == this) Controller::levels = nullptr;
}

void LevelsController::Awake() { Controller::levels = this; }

void LevelsController::Update() {
    float delta = engine::Time::DeltaTime();
    holdManagerFeature.Update(delta);
    speedFeature.Update(delta);
    droneFeature.Update(delta);
    savingProgress.Update(delta);
    doubleMoneyFeature.Update(delta);
    doubleSpeedFeature.Update(delta);
    ellapsedTime += delta;
    timeForFloor += delta;
    PersistentManager::time = engine::Time::GameTime();
    ApplyCloudMirror();
}

void LevelsController::ReadArrays(std::string_view costTableText) {
    costAndProfit = CostTable::Parse(costTableText, "cost_and_profit");
}

void LevelsController::FillTypeFloors() {
    for (int i = 0; i < TYPES_COUNT; ++i) {
        types[i] = std::make_unique<TypeFloor>(i, this, [this](int index) { FirstOpen(index); });
    }
    bonus = std::make_unique<TypeFloor>(BONUS_FLOOR, this, [](int) {});
    oddFloor = std::make_unique<TypeFloor>(ODD_FLOOR, true, false, true);
    types[0]->Open();
    // These pointers borrow from `types` and are set again here, because making a type anew
    // destroys the object they named.
    current = types[0].get();
    min = types[0].get();
    nextForUnlock = types[1].get();
    if (Controller::ui) {
        Controller::ui->UpdateTypes(TypePointers(), resources, levelsMultiplier);
        Controller::ui->UpdateResources(resources);
    }
    // Types that opened while the array was still being filled are handled now that all eight
    // exist. The list is emptied first, so a later call does not repeat them.
    for (int index : std::exchange(openedWhileMaking, {})) FirstOpen(index);
}

std::array<TypeFloor*, LevelsController::TYPES_COUNT> LevelsController::TypePointers() const {
    std::array<TypeFloor*, TYPES_COUNT> pointers{};
    for (int i = 0; i < TYPES_COUNT; ++i) pointers[i] = types[i].get();
    return pointers;
}

bool LevelsController::CharacterCounts(const Character& character, int typeIndex) const {
    // A floor of -1 makes the character count on every type.
    return character.info && (character.info->floor == -1 || character.info->floor == typeIndex);
}

// Starts from the floor count each time, so nothing accumulates between calls. At 20 floors the
// base is 2^2 = 4; double income makes it 8, and a money character of level 50 adds 50 percent,
// giving 12. Percentages are summed before they are applied: two of 10 give 1.2, not 1.21.
void LevelsController::UpdateLevelsMultiplier() {
    double m = GetMultiplier(levelsCount);
    if (doubleMoneyFeature.isEnabled) m *= 2;
    int percent = 0;
    int currentIndex = current ? current->index : 0;
    for (const Character& character : characters) {
        if (!CharacterCounts(character, currentIndex)) continue;
        if (character.info->bonus == CharacterBoost::GLOBAL_SPEED_BOOST) percent += 1000;
        if (character.info->bonus == CharacterBoost::MONEY_BOOST) percent += character.level;
    }
    if (percent > 0) m *= percent / 100.0 + 1;
    levelsMultiplier = m;
}

void LevelsController::PlusLevel() {
    ++levelsCount;
    ++currentFloor;
    UpdateLevelsMultiplier();
    Analytics::SendCurrentFloorNumber(std::to_string(levelsCount));
}

void LevelsController::PlusLevels(int skippedFloorsCount) {
    // Unlike PlusLevel this sends nothing to the analytics, but the planes have to move by the
    // same number of floors.
    levelsCount += skippedFloorsCount;
    currentFloor += skippedFloorsCount;
    UpdateLevelsMultiplier();
    if (Controller::mesh) Controller::mesh->TranslatePlanesByFloors(skippedFloorsCount);
}

void LevelsController::UpdateLevelsMultiplierWithUI() {
    UpdateLevelsMultiplier();
    if (Controller::ui) Controller::ui->UpdateTypes(TypePointers(), resources, levelsMultiplier);
}

// A price equal to the purse is accepted and leaves 0. One too small for the precision of a large
// purse, such as 1 out of 1e48, leaves it unchanged and still counts as paid, so the second test
// must not become `>=`. Listeners are not called here.
bool LevelsController::Minus(double price) {
    if (price > points) return false;
    double left = points - price;
    if (left > points) return false;  // a negative price would pay the player
    points = left;
    if (Controller::ui) Controller::ui->UpdatePoints(points);
    return true;
}

void LevelsController::CoinFlew(double value) {
    points += value;
    PointsChanged();
}

void LevelsController::PointsChanged() {
    UIController* ui = Controller::ui;
    if (ui) ui->UpdatePoints(points);
    for (auto& type : types) type->UpdateCanUpgrade();
    CheckLastUpgrade();
    if (ui) {
        ui->UpdateCanUpgrade();
        if (balance != BalanceType::OLD && nextForUnlock) ui->UpdateNextForUnlock(nextForUnlock);
    }
    // Copy first: a listener may remove itself while it is called.
    auto listeners = pointsChangedListeners;
    // A listener removed during the round is still called in it, and one added waits for the next.
    // Ids only grow, so the map's order is the order of registration.
    for (auto& [id, listener] : listeners) listener(points);
}

void LevelsController::ResourceFlew(int index, double value) {
    resources.at(index) += value;
    UIController* ui = Controller::ui;
    if (ui) ui->UpdateResource(index, resources[index], resources);
    // Resource 0 is passed on to types 1 and 2, resource 6 only to type 7, and resource 7 to none.
    for (int next = index + 1; next <= index + 2 && next < TYPES_COUNT; ++next) {
        types[next]->UpdateCanBuild();
        if (ui) ui->UpdateCanBuy(next, resources, TypePointers());
    }
}

void LevelsController::UpdateCanBuy() {
    for (auto& type : types) type->UpdateCanBuild();
}

void LevelsController::UpdateAll() {
    if (Controller::ui) Controller::ui->UpdatePoints(points);
    for (auto& type : types) type->UpdateAll();
}

engine::Routine LevelsController::RewardInSteps(double reward) {
    double step = reward / REWARD_STEPS;
    for (int i = 0; i < REWARD_STEPS; ++i) {
        // Each step is a full coin change: a reward of 1000 adds 100 a frame and calls the
        // listeners ten times.
        CoinFlew(step);
        co_await engine::NextFrame();
    }
}

void LevelsController::AddReward(double reward) { StartRoutine(RewardInSteps(reward)); }

void LevelsController::PickupMoneyAndResources() {
    if (!Controller::mesh) return;
    Controller::mesh->PickupMoneyAndResources([this](int index, double value) {
        // A negative index marks coins and 0 to 7 a resource; a larger one is ignored.
        if (index < 0) {
            points += value;
        } else if (index < TYPES_COUNT) {
            resources[index] += value;
        }
    });
}

double LevelsController::GetBonusBlockMoney() const {
    double sum = 0;
    int open = 0;
    for (const auto& type : types) {
        if (!type->isOpen) continue;
        sum += type->moneyPerBlock;
        ++open;
    }
    // Closed types are left out of the mean: open types paying 2 and 6 give 4. The test keeps an
    // empty set from dividing by zero.
    return open == 0 ? 0 : sum / open;
}

int LevelsController::AddPointsChangedListener(std::function<void(double)> listener) {
    int id = nextListenerId++;
    pointsChangedListeners.emplace(id, std::move(listener));
    return id;
}

void LevelsController::RemovePointsChangedListener(int id) { pointsChangedListeners.erase(id); }

void LevelsController::PauseTimeDependentFeatures() {
    if (Controller::mesh && Controller::mesh->isPaused) holdManagerFeature.Pause();
    speedFeature.Pause();
    droneFeature.Pause();
    doubleSpeedFeature.Pause();
}

void LevelsController::ResumeTimeDependentFeatures() {
    // Released without a condition, since whether building is paused may have changed after
    // PauseTimeDependentFeatures asked.
    holdManagerFeature.UnPause();
    speedFeature.UnPause();
    droneFeature.UnPause();
    doubleSpeedFeature.UnPause();
}

}  // namespace game
