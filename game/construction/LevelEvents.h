#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct BlockInfo;

// The layout and palette the level controller chose for the next floor.
struct NextFloorLook {
    std::string layout;
    std::string paletteName;
};

// What the build sequence asks of the level controller and tells it. The level controller (or an
// adapter over it) implements this; the sequence holds a non-owning pointer set for the whole run,
// so its rules run headless against a recording stand-in.
class LevelEvents {
public:
    virtual ~LevelEvents() = default;

    // The next floor to build, taken from the queue; none while nothing is queued.
    virtual std::optional<NextFloorLook> GetNextFloor() = 0;
    // The number of floors counted so far.
    virtual int LevelsCount() const = 0;
    // The last block of a floor has landed.
    virtual void LastBlockOfTheFloor() = 0;
    // How many blocks of the floor being built are still to come.
    virtual void SetBlocksCount(int count) = 0;
    // A redrawn floor is counted: one, or many at once without drawing them.
    virtual void PlusLevel() = 0;
    virtual void PlusLevels(int count) = 0;
    // The redrawn newest floor becomes the one being built: its stream length, position and type.
    virtual void DrawnFloors(int length, int index, int floorIndex) = 0;
    // The income of the floor being drawn: its character places and floor type.
    virtual void UpdateProfit(int npcCount, int index) = 0;
    // The first block of a floor was placed: the floor is counted.
    virtual void FirstBlockOfTheFloor() = 0;
    // The last block of a bonus floor settled and it is the floor's one bonus object (a cage, a
    // chest, a character): its scene is asked for.
    virtual void ShowBonus(engine::GameObject& object, const std::string& name) = 0;
    // The last bonus block settled after others were collected: the collected objects (the anchor
    // last) make one scene; the receiver takes them out of the list.
    virtual void ShowBonus(std::vector<engine::GameObject*>& objects, const BlockInfo& info,
                           engine::GameObject& anchor) = 0;
};

}  // namespace game
