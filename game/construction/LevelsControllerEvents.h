#pragma once

#include "game/construction/LevelEvents.h"

namespace game {

// The level events of the build sequence answered by the registered level controller
// (Controller::levels); with none registered, nothing is queued and nothing is counted.
class LevelsControllerEvents : public LevelEvents {
public:
    std::optional<NextFloorLook> GetNextFloor() override;
    int LevelsCount() const override;
    void LastBlockOfTheFloor() override;
    void SetBlocksCount(int count) override;
    void PlusLevel() override;
    void PlusLevels(int count) override;
    void DrawnFloors(int length, int index, int floorIndex) override;
    void UpdateProfit(int npcCount, int index) override;
    void FirstBlockOfTheFloor() override;
    void ShowBonus(engine::GameObject& object, const std::string& name) override;
    void ShowBonus(std::vector<engine::GameObject*>& objects, const BlockInfo& info, engine::GameObject& anchor) override;
};

}  // namespace game
