#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/BlockInfo.h"
#include "game/foundation/FloorSettings.h"
#include "game/foundation/FloorType.h"
#include "game/foundation/Layout.h"

namespace engine {
class Random;
}

namespace game {

class ResourcesController;
class Sequence;

// The floor generator: places a floor layout with the look of one floor (rotation, mirroring and
// an offset drawn at random and tested against the floor below) on the 30 by 30 grid, gives every
// cell its block kind from the floor's palette, sorts the blocks into the floor's category maps and
// orders them for building. Its random choices are written back into the FloorSettings it is
// given, so a floor of the history is rebuilt identically. It keeps two FloorType records, `cur`
// and `forNext`, and reuses them.
class MapGenerator {
public:
    static constexpr int GRID = FloorType::GRID;
    static constexpr int OFFSET_TRIES = 10;
    static constexpr int MAX_TURNS = 3;
    // The pivot cell of the grid.
    static inline const glm::ivec3 center{14, 0, 14};

    std::shared_ptr<FloorType> cur;      // the floor being built
    std::shared_ptr<FloorType> forNext;  // the floor prepared next; reused by the next placement
    int height = 6;                      // rows of the floor being built, for the chunk split
    std::unordered_map<std::string, std::shared_ptr<MeshBlock>> blocks;
    std::shared_ptr<MeshBlock> error;
    glm::ivec3 around = center;

    // Where layouts and palettes come from (Controller::resources when not set), the build
    // sequence whose window the offset search and the fast placement read, and the random source
    // (the shared generator when not set). Non-owning; they live for the whole run.
    ResourcesController* resources = nullptr;
    Sequence* sequence = nullptr;
    engine::Random* random = nullptr;

    // Places the settings' layout into forNext, drawing the offset when asked; returns forNext.
    std::shared_ptr<FloorType> PrepareNextLevel(const std::shared_ptr<FloorSettings>& settings);
    // The build order of forNext on top of cur; forNext then becomes cur.
    std::vector<BlockInfo> GenerateNextLevel();
    // Places like PrepareNextLevel and makes the result cur at once; returns it.
    std::shared_ptr<FloorType> PrepareNextLevelSync(const std::shared_ptr<FloorSettings>& settings);
    // The fast placement (hidden blocks left out, the ceiling marked inner from the window's
    // offset) made cur at once; returns it.
    std::shared_ptr<FloorType> PrepareNextLevelSyncFast(const std::shared_ptr<FloorSettings>& settings);
    // Places the layout into t (a new record when null) without touching cur and forNext.
    std::shared_ptr<FloorType> PrepareNextLevelSyncNotFast(std::shared_ptr<FloorType> t,
                                                           const std::shared_ptr<FloorSettings>& settings);
    // The settings of forNext, or null.
    std::shared_ptr<FloorSettings> forNextSettings() const { return forNext ? forNext->settings : nullptr; }
    // Keeps the block kinds; the map must hold "error", which stands in for unknown names.
    void SetBlocks(std::unordered_map<std::string, std::shared_ptr<MeshBlock>> kinds);
    // Forgets both floors; height back to 6.
    void Reset();
    // The build order of cur on top of prev (null for none).
    static std::vector<BlockInfo> RegenerateSequence(FloorType& cur, FloorType* prev);

    // The layout a settings names; an unknown name is logged and the ground layout "hall" used.
    const Floor& LayoutFor(const FloorSettings& settings) const;

private:
    struct Placement;

    ResourcesController& Resources() const;
    engine::Random& Rng() const;
    FloorType& Slot(glm::ivec3 size);
    void Create(FloorType& t, const Floor& layout, const std::shared_ptr<FloorSettings>& settings);
    void CreateFast(const Floor& layout, const std::shared_ptr<FloorSettings>& settings);
    Placement Place(const Floor& layout, FloorSettings& settings, bool testOffset);
    glm::ivec3 DrawOffset(const Placement& placement) const;
    glm::ivec3 SearchOffset(const Floor& layout, FloorSettings& settings, Placement& placement);
    bool InnerContains(const BlockType& cell) const;
    BlockInfo MakeBlock(const PaletteSettings& palette, const BlockType& cell, const std::string& layoutName) const;
    BlockInfo PlaceCell(FloorType& t, const Placement& placement, const BlockType& cell, int mask) const;
    void PlaceStairs(FloorType& t, const Layout& lists, const Placement& placement) const;
    void PlaceOuterWalls(FloorType& t, const Layout& lists, const Placement& placement) const;
    void PlaceBonus(FloorType& t, const Layout& lists, const Placement& placement) const;
    void StartFrame(const std::shared_ptr<FloorSettings>& settings, FloorType& t);
};

}  // namespace game
