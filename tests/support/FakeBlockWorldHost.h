#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/construction/BlockWorldHost.h"

namespace game {

// Records what the block world asks of the level controller; the answers are plain fields.
class FakeBlockWorldHost : public BlockWorldHost {
public:
    double pointsPerBlock = 10;  // CalculatePointsForCount gives count x this
    int levelsCount = 0;
    bool scrollMode = false;
    bool speedBoost = false;
    bool doubleSpeed = false;
    bool holdManager = false;

    std::vector<std::string> calls;  // "AddBlock", "EndOfTheLevel 3", ...
    std::vector<double> coinsFlew;
    std::vector<std::pair<int, double>> resourcesFlew;
    std::vector<glm::vec3> profitPulls;
    int holdWithNothing = 0;
    std::vector<bool> bonusChests;  // the answers to IsBonusChest in turn; no once they run out
    size_t chestDraws = 0;
    double chestPoints = 500;

    double CalculatePointsForCount(int count) const override { return pointsPerBlock * count; }
    void AddBlock() override { calls.push_back("AddBlock"); }
    void EndOfTheLevel(int level) override { calls.push_back("EndOfTheLevel " + std::to_string(level)); }
    void FirstBlockOfTheFloor() override { calls.push_back("FirstBlockOfTheFloor"); }
    void CreateLastBlockOfTheFloor(int level) override {
        calls.push_back("CreateLastBlockOfTheFloor " + std::to_string(level));
    }
    void PullProfit(const glm::vec3& position) override {
        calls.push_back("PullProfit");
        profitPulls.push_back(position);
    }
    // The character places handed out in turn; null (a plain place) once they run out.
    std::vector<const Character*> places;
    size_t nextPlace = 0;
    const Character* IsItBonus() override { return nextPlace < places.size() ? places[nextPlace++] : nullptr; }
    void FalledCharacter(const Character&, const glm::vec3&) override { calls.push_back("FalledCharacter"); }
    void CoinFlew(double value) override { coinsFlew.push_back(value); }
    void ResourceFlew(int index, double value) override { resourcesFlew.emplace_back(index, value); }
    void IsHoldButNothingToBuild() override { ++holdWithNothing; }
    bool IsBonusChest() override { return chestDraws < bonusChests.size() && bonusChests[chestDraws++]; }
    double GetNpcOrChestBonusPoints() const override { return chestPoints; }
    int LevelsCount() const override { return levelsCount; }
    bool IsScrollMode() const override { return scrollMode; }
    bool IsSpeedBoostOn() const override { return speedBoost; }
    bool IsDoubleSpeedOn() const override { return doubleSpeed; }
    bool IsHoldManagerOn() const override { return holdManager; }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
};

}  // namespace game
