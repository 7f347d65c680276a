/*
 * Forwards the block world's calls to a real LevelsController and hands its answers back
 * unchanged. It keeps no state besides the reference, so the controller stays the one place where
 * points, bonuses and boosts are worked out. A subclass that overrides a call replaces the
 * forwarding too, and must call the base method or the controller itself if the game is still to
 * react.
 */
#pragma once

#include "game/construction/BlockWorldHost.h"
#include "game/core/LevelsController.h"

namespace game {

// Stands between the block world and a level controller and passes every call on; a test
// overrides the calls it watches and still plays the real game.
class LevelsRelay : public BlockWorldHost {
public:
    // Keeps a reference and owns nothing: the controller must outlive the relay.
    explicit LevelsRelay(LevelsController& levels) : levels(levels) {}

    double CalculatePointsForCount(int count) const override { return levels.CalculatePointsForCount(count); }
    void AddBlock() override { levels.AddBlock(); }
    void EndOfTheLevel(int level) override { levels.EndOfTheLevel(level); }
    void FirstBlockOfTheFloor() override { levels.FirstBlockOfTheFloor(); }
    void CreateLastBlockOfTheFloor(int level) override { levels.CreateLastBlockOfTheFloor(level); }
    void PullProfit(const glm::vec3& position) override { levels.PullProfit(position); }
    const Character* IsItBonus() override { return levels.IsItBonus(); }
    void FalledCharacter(const Character& character, const glm::vec3& position) override {
        levels.FalledCharacter(character, position);
    }
    void CoinFlew(double value) override { levels.CoinFlew(value); }
    void ResourceFlew(int index, double value) override { levels.ResourceFlew(index, value); }
    void IsHoldButNothingToBuild() override { levels.IsHoldButNothingToBuild(); }
    bool IsBonusChest() override { return levels.IsBonusChest(); }
    double GetNpcOrChestBonusPoints() const override { return levels.GetNpcOrChestBonusPoints(); }
    int LevelsCount() const override { return levels.LevelsCount(); }
    bool IsScrollMode() const override { return levels.IsScrollMode(); }
    bool IsSpeedBoostOn() const override { return levels.IsSpeedBoostOn(); }
    bool IsDoubleSpeedOn() const override { return levels.IsDoubleSpeedOn(); }
    bool IsHoldManagerOn() const override { return levels.IsHoldManagerOn(); }

    // Public, so a test or subclass can reach the controller directly; such calls go past the
    // overrides.
    LevelsController& levels;
};

}  // namespace game
