/*
 * Gives game code a display to call without drawing anything. Points, hold changes and reward
 * texts go into public fields that a test reads afterwards, while the position getters answer with
 * fixed or test-set points. Unlike a full call record, the fields are separate, so the order
 * between a hold and a coin text is not kept.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/ui/UIController.h"

namespace game {

// A heads-up display that records what the game pushes to it. Only the calls tests look at are
// kept; the others are accepted and dropped.
class FakeUIController : public UIController {
public:
    // GetPointsCounterPos returns this, so a test can move the target before the game asks for it.
    glm::vec2 pointsCounter{500.0f, 900.0f};
    std::vector<std::string> holds;  // "on", "off"
    // Screen point and value of each coin text, in call order.
    std::vector<std::pair<glm::vec2, double>> coinTexts;
    // Resource index and value; the screen point is not kept.
    std::vector<std::pair<int, double>> resourceTexts;
    // Holds the latest value only, as each update overwrites the one before.
    double points = 0;

    void UpdatePoints(double value) override { points = value; }
    void UpdateResource(int, double, const Amounts&) override {}
    void UpdateResources(const Amounts&) override {}
    void UpdateTypes(const Types&, const Amounts&, double) override {}
    void UpdateCanBuy(const Amounts&, const Types&) override {}
    void UpdateCanBuy(int, const Amounts&, const Types&) override {}
    void UpdateCanUpgrade() override {}
    void UpdateNextForUnlock(TypeFloor*) override {}
    void UpdateFastUpgrade(TypeFloor*, double, bool) override {}
    void ChangeFastBuildButtons(const FastSlots&) override {}
    // There are no build buttons here, so code that asks for one has to cope with null.
    FastNewFloor* GetFastFloorByIndex(int) override { return nullptr; }
    void ShowHintToBuild(int) override {}
    void AddToFloorsQueue(int, engine::GameObject*, bool) override {}
    void RemoveFirstFromTheQueue() override {}
    void SetLevelsCounter(int) override {}
    void UpdateCurrentFloorProgress(int) override {}
    void UpdateCurrentFloorProgressAndIcon(int) override {}
    void FillCurrentFloorProgress(int, int) override {}
    // The index is ignored: the counters of all resources sit at the same point.
    glm::vec2 GetCounterPos(int) override { return glm::vec2(100.0f, 900.0f); }
    glm::vec2 GetPointsCounterPos() override { return pointsCounter; }
    void HoldOn() override { holds.push_back("on"); }
    void HoldOff() override { holds.push_back("off"); }
    void ShowCointText(glm::vec2 screenPoint, double value) override { coinTexts.emplace_back(screenPoint, value); }
    // The index is the last argument but goes first in the pair.
    void ShowResourceText(glm::vec2, double value, int index) override { resourceTexts.emplace_back(index, value); }
    void EndOfTheLevel(int, const std::string&, const std::string&, const std::string&) override {}
    void Evolve(int, const std::string&, const std::string&) override {}
    void FirstOpen(int, TypeFloor*, double) override {}
    void ShowNotEnoughCoins() override {}
    void ShowFullFloorsQueue() override {}
    void ShowNotEnoughResources(int, double, double) override {}
};

}  // namespace game
