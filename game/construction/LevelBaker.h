#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/MeshData.h"
#include "game/construction/BuildWindow.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

// The meshes of one baked floor: plain cubes and own meshes of solid kinds, and the own meshes of
// doors and translucent kinds.
struct BakedRows {
    engine::MeshData solid;
    engine::MeshData translucent;
};

// Bakes finished floors of the building window into static levels. A baked level keeps only the
// shell seen from outside: cells marked inner are left out, and so are the faces towards them.
// Blocks with their own mesh stand where the live rule (BlockPlacement) puts them. The block world
// owns one baker and forwards its end-of-floor operations to it.
class LevelBaker {
public:
    static constexpr int VISIBLE_LEVELS = 40;

    // Rows 0 to height - 1 of the window as meshes.
    static BakedRows BakeRows(const BuildWindow& window, int height);
    // The cells of the box from..to (ends exclusive) around a finished floor's stairs: inner marks
    // ignored, every own mesh solid.
    static engine::MeshData StairsMesh(const BuildWindow& window, glm::ivec3 from, glm::ivec3 to);

    // Bakes under `oldLevels` (the "OldLevels" container, alive for the whole run) with the block
    // materials; onLowestDestroyed runs when the oldest level goes to keep 40.
    LevelBaker(engine::GameObject& oldLevels, std::shared_ptr<engine::Material> main,
               std::shared_ptr<engine::Material> translucent);

    // The finished floor `level` (rows 0 to offset - 1) becomes the newest baked level "Level n";
    // every baked level then moves down by offset. A level number not above the highest baked one
    // is not baked again; returns whether a level was made.
    bool BakeFinishedFloor(const BuildWindow& window, int offset, int level);
    // An older floor of the history (rows 0 to height - 1, written there by the scroll view) baked
    // as `level` beneath the lowest baked level; returns the new level.
    engine::GameObject* BakeHistoryFloor(const BuildWindow& window, int height, int level);
    // The materials of levels baked from now on (the open location's blocks).
    void SetMaterials(std::shared_ptr<engine::Material> main, std::shared_ptr<engine::Material> translucent);
    // Destroys the oldest levels beyond 40.
    void ClearBottomFloors();
    // Destroys every baked level; numbering starts over.
    void Clear();

    int lastUpperLevel = -1;
    std::function<void()> onLowestDestroyed;

private:
    engine::GameObject* MakeLevel(const BuildWindow& window, int height, int level);
    void DestroyLowest();

    engine::GameObject* oldLevels_;
    std::shared_ptr<engine::Material> main_;
    std::shared_ptr<engine::Material> translucent_;
};

}  // namespace game
