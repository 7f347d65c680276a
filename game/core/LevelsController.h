#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/bonuses/BoostFeatures.h"
#include "game/construction/BlockWorldHost.h"
#include "game/core/AddToQueueSource.h"
#include "game/core/BalanceType.h"
#include "game/core/CostTable.h"
#include "game/core/LevelsQueue.h"
#include "game/core/Milestones.h"
#include "game/core/NextLevelSettings.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/Character.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/NextFloorType.h"
#include "game/foundation/OddFloor.h"

namespace engine {
class GameObject;
}

namespace game {

// The level controller: the purse of the open location (coins, one resource per floor type, the
// floor count and the level multiplier), the eight floor types, the build queue and the choice of
// the next floor, and the moments of a floor's life (counted, crediting, finished).
class LevelsController : public engine::Component, public BlockWorldHost {
public:
    static constexpr int TYPES_COUNT = 8;
    static constexpr int BONUS_FLOOR = -1;
    static constexpr int ODD_FLOOR = -2;
    static constexpr int REWARD_STEPS = 10;
    static constexpr int REVIEW_LEVEL = 20;

    LevelsController();
    ~LevelsController() override;

    void Awake() override;
    void Update() override;

    // --- settings of the scene ---
    BalanceType balance = BalanceType::OLD_BUY;
    int k = 10;  // scale of every cost-table value
    bool isFastUpgradeAd = true;
    // The bonus scenes resume the block stream when they end; without them in the scene a bonus
    // floor must not stop it, or the building would wait for a scene that never comes.
    bool hasBonusScenes = false;
    std::string locationName = "earth";
    std::string locationTiers = "tiers_earth";

    // --- purse ---
    double points = 0;
    std::array<double, TYPES_COUNT> resources{};
    int levelsCount = 0;
    double levelsMultiplier = 1;
    int currentFloor = -1;
    std::vector<Character> characters;

    // --- floor types ---
    CostTable costAndProfit;
    std::array<std::unique_ptr<TypeFloor>, TYPES_COUNT> types;
    std::unique_ptr<TypeFloor> bonus;
    std::unique_ptr<TypeFloor> oddFloor;
    TypeFloor* current = nullptr;
    TypeFloor* nextForUnlock = nullptr;
    TypeFloor* min = nullptr;

    // --- queue and next floor ---
    LevelsQueue levels;
    OddFloor nextOddFloor;
    bool isOddShow = false;  // the odd-floor offer is on the fast-build bar
    std::set<std::string> previousBonusCharacters;
    std::shared_ptr<const CharacterInfo> lastBonusFloorCharacter;
    std::array<TypeFloor*, 5> lastFastBuild{};
    const Milestones::Milestone* milestone = nullptr;

    // --- the current floor ---
    int count = 0;
    int falledBlocks = 0;
    long blocksLanded = 0;  // every block landed in this run, for the run's statistics
    float timeForFloor = 0;
    std::vector<const Character*> allNpcs;
    int currentNpcIndex = 0;
    std::vector<double> npcProfitsList;
    int npcIndex = 0;
    int profitsIndex = 0;
    bool isAdInFastUpgrade = false;

    // --- timed features ---
    HoldManagerFeature holdManagerFeature;
    SpeedFeature speedFeature;
    DroneFeature droneFeature;
    DoubleMoneyFeature doubleMoneyFeature;
    DoubleSpeedFeature doubleSpeedFeature;

    // 1.5^tier + 2^index - 1, in single precision: the ratio by which a tier scales a type.
    static float TierRatios(int tier, int index) {
        return std::pow(1.5f, static_cast<float>(tier)) + std::pow(2.0f, static_cast<float>(index)) - 1.0f;
    }
    // 2^(level / 10), the division real.
    static double GetMultiplier(int level) { return std::pow(2.0, level / 10.0); }

    // --- set-up ---
    // Reads the cost table and makes the eight floor types and the two pseudo-types.
    void ReadArrays(std::string_view costTableText);
    void FillTypeFloors();
    TypeFloor& Type(int index) const { return *types.at(index); }
    std::array<TypeFloor*, TYPES_COUNT> TypePointers() const;

    // --- coins, resources and the multiplier ---
    double Points() const { return points; }
    void PlusLevel();
    void PlusLevels(int skippedFloorsCount);
    void UpdateLevelsMultiplierWithUI();
    // Pays coins; refuses (false, nothing changes) when they fall short or the price is negative.
    bool Minus(double price);
    void CoinFlew(double value) override;
    void ResourceFlew(int index, double value) override;
    void PointsChanged();
    void UpdateCanBuy();
    void UpdateAll();
    // Credits a reward in ten steps, one frame apart.
    void AddReward(double reward);
    double GetBonusBlockMoney() const;
    // The base of the bonus rewards: the mean coins per floor of the open types times the level
    // multiplier; 0 while no type is open.
    double GetBonusReward() const { return GetBonusBlockMoney() * TypeFloor::BLOCKS_PER_FLOOR * levelsMultiplier; }
    // Credits at once every coin and resource pickup still in flight (before a location switch);
    // no counter, flag or listener is told, since the switch saves and reloads everything.
    void PickupMoneyAndResources();
    // Listeners hear the coins after every coin-change update; the id removes them again.
    int AddPointsChangedListener(std::function<void(double)> listener);
    void RemovePointsChangedListener(int id);

    // --- queue and next floor ---
    NextFloorType GetNextFloorType() const;
    std::optional<NextLevelSettings> GetNextFloor();
    std::optional<BonusFloorCharacter> GetNextCharacter(const std::string* layout = nullptr) const;
    bool Empty() const { return levels.Empty(); }
    void ClickAddToQueue(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source);
    void AddToQueueOrUnlock(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source);
    void TryToChangeFastBuildIcons();
    void IsHoldButNothingToBuild() override;
    bool isQueueHasTwoOrMore() const { return levels.Count() >= 2; }
    bool isFarmOpened() const { return types[1] && types[1]->isOpen; }
    void OpenedBuildMenu();
    void FirstOpen(int index);
    // Opens the odd-floor offer; taken, the odd floor goes in front of the queue.
    void ShowOddFloorPopup();

    // --- what the block world reads ---
    int LevelsCount() const override { return levelsCount; }
    bool IsScrollMode() const override { return false; }
    bool IsSpeedBoostOn() const override { return speedFeature.isEnabled; }
    bool IsDoubleSpeedOn() const override { return doubleSpeedFeature.isEnabled; }
    bool IsHoldManagerOn() const override { return holdManagerFeature.IsOn(); }

    // --- floor lifecycle ---
    void FirstBlockOfTheFloor() override;
    void AddBlock() override;
    double CalculatePointsForCount(int blocks) const override;
    void PullProfit(const glm::vec3& position) override;
    // The next character place of the floor; nullptr for a plain one or past the end.
    const Character* IsItBonus();
    void CreateLastBlockOfTheFloor(int level) override;
    void EndOfTheLevel(int level) override;
    void LastBlockOfTheFloor();
    void SetBlocksCount(int blocks);
    void DrawnFloors(int length, int index, int floorIndex);
    void UpdateProfit(int npcCount, int index);
    // Hands the current type's hold speed, raised by speed characters, to the block world; returns it.
    int CalculateHoldSpeed();
    void ClickUpgrade(int index);
    void ClickUpgrade(TypeFloor* type, UpgradeSource source);
    void FastUpdateClicked() { ClickUpgrade(min, UpgradeSource::FAST); }
    bool isFastUpgradeEnabled() const { return min && min->canUpgrade; }
    TypeFloor* GetFirstShowFloorType() const { return min && min->isOpen ? min : types[0].get(); }
    void CheckLastUpgrade();

    // --- milestones and landmarks ---

    // --- tap challenge ---

    // The random draws of the level controller; tests seed it.
    engine::Random random{0x1e7e15u};

private:
    std::map<int, std::function<void(double)>> pointsChangedListeners;
    int nextListenerId = 0;

    void UpdateLevelsMultiplier();
    void AddToQueueOrUnlockApply(TypeFloor* type);
    void QueueFloor(TypeFloor* type, engine::GameObject* icon, AddToQueueSource source);
    void ClickUpgradeApply(TypeFloor* type, UpgradeSource source);
    void UpdateFastUpgrade();
    void CheckAppStoreReview();
    void MakeCurrent(int code);
    bool CharacterCounts(const Character& character, int typeIndex) const;
    engine::Routine RewardInSteps(double reward);

    // --- milestones and landmarks (private) ---

    // --- tap challenge (private) ---
};

}  // namespace game
