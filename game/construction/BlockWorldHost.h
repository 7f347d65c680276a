#pragma once

#include <glm/vec3.hpp>

namespace game {

struct Character;

// What the block world, its coins and its pickups ask of the level controller and the boosts. The
// level controller implements it with these names; tests use a recording stand-in, so the block
// world's rules run without the whole game core.
class BlockWorldHost {
public:
    virtual ~BlockWorldHost() = default;

    // Money of `count` landed blocks: money per block x count x level multiplier.
    virtual double CalculatePointsForCount(int count) const = 0;
    // One block (or character) touched down.
    virtual void AddBlock() = 0;
    // The last block of floor `level` touched down: the floor is finished.
    virtual void EndOfTheLevel(int level) = 0;
    // The first block of a new floor was spawned: the floor is counted.
    virtual void FirstBlockOfTheFloor() = 0;
    // The last block of floor `level` was spawned.
    virtual void CreateLastBlockOfTheFloor(int level) = 0;
    // A character touched down at `position`: the next share of the floor's resource flies off.
    virtual void PullProfit(const glm::vec3& position) = 0;
    // The next character place of the floor: one of the player's characters, or null for a plain one.
    virtual const Character* IsItBonus() = 0;
    // One of the player's characters touched down at `position`: it brings its reward.
    virtual void FalledCharacter(const Character& character, const glm::vec3& position) = 0;
    // A world coin reached the coin counter.
    virtual void CoinFlew(double value) = 0;
    // A resource pickup of floor type `index` reached its counter.
    virtual void ResourceFlew(int index, double value) = 0;
    // The player holds with nothing left to build: hint a floor or let the hold manager queue one.
    virtual void IsHoldButNothingToBuild() = 0;
    // Asked for every chest block handed out: true (one in 20) makes it a small bonus chest.
    virtual bool IsBonusChest() = 0;
    // What a small chest pays when it is tapped open, in ten coins.
    virtual double GetNpcOrChestBonusPoints() const = 0;

    // The floor count of the open location.
    virtual int LevelsCount() const = 0;
    // The view of older floors is on.
    virtual bool IsScrollMode() const = 0;
    // The four-times speed, the double speed and the hold manager are running.
    virtual bool IsSpeedBoostOn() const = 0;
    virtual bool IsDoubleSpeedOn() const = 0;
    virtual bool IsHoldManagerOn() const = 0;
};

}  // namespace game
