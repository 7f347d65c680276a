#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SerialExecutor.h"
#include "game/construction/Pool.h"
#include "game/scene/Algorithm.h"
#include "game/scene/Npc.h"

namespace game {

class BlockWorldHost;
class FloorType;
struct BlockInfo;
struct MeshBlock;

// The characters who live on the floor being built. It keeps three pools (20 people, the cat,
// 3 cows), makes a character ready when the block world places a character block, builds the
// floor's walk map from its blocks, and plans every walk: it picks a random goal cell on the main
// thread and runs the path search on its own serial executor, so the main thread never waits; a
// routine hands the path over once the search says it is done. Finished floors send their
// characters back to the pools.
class NpcController : public engine::Component {
public:
    static constexpr int WIDTH = 30;
    static constexpr int DEPTH = 30;
    // Walk-map codes.
    static constexpr int NOT_ENABLED = -2;  // no floor there, or blocked
    static constexpr int DOOR = -1;
    static constexpr int POSSIBLE = 0;      // free floor
    static constexpr int BED_SECOND_CELL = 1;  // walkable, never a goal
    static constexpr int COW_ROOM = 2;      // free floor already filled into the cow room
    static constexpr int HUMANS = 20, CATS = 1, COWS = 3;
    static const std::array<const char*, 3> skinsDefault;

    using WalkMap = std::array<int, WIDTH * DEPTH>;  // [x * DEPTH + z]

    // One planned walk: searched on the executor, read on the main thread once `done` is seen.
    struct Job {
        std::shared_ptr<Algorithm> algorithm;
        glm::vec2 start{0.0f};
        glm::vec2 goal{0.0f};
        std::vector<glm::vec2> path;
        std::atomic<bool> done{false};
    };

    // Scene-set templates, each carrying an Npc (and the drop-in the block world needs).
    const engine::GameObject* npcPrefab = nullptr;
    const engine::GameObject* catPrefab = nullptr;
    const engine::GameObject* cowPrefab = nullptr;
    const engine::GameObject* glowSpherePrefab = nullptr;
    // Collaborators set by the scene: who tells the floor's next character place, and the block
    // kinds by name (Controller::resources' when unset).
    BlockWorldHost* levels = nullptr;
    const std::unordered_map<std::string, std::shared_ptr<MeshBlock>>* blocks = nullptr;

    WalkMap map{};
    std::vector<glm::vec2> cells;  // free cells: the goals of people and the cat
    std::vector<glm::vec2> rooms;  // the cow room filled last: the goals of cows
    std::vector<std::string> palette;
    std::vector<std::string> skins;
    std::shared_ptr<Grid2D> grid;
    std::shared_ptr<Algorithm> algorithm;
    engine::GameObject* npcContainer = nullptr;
    // The characters' own draws (goals, skins, standing times). Searches end when they end, so
    // these draws fall at moments no seed fixes; kept apart, they leave the building's draws alone.
    engine::Random random{0x6e9c5u};

    NpcController();
    ~NpcController() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    const engine::GameObject* GetGlowPrefab() const { return glowSpherePrefab; }
    int MapAt(int x, int z) const { return map[static_cast<std::size_t>(x * DEPTH + z)]; }

    // Makes a character ready at (x, y, z) for a character block called `name` ("cow" is a cow),
    // wearing `skin` when one is given, and starts planning its first walk. Returned inactive.
    Npc* GenerateNpcInRandomPlaceWithTarget(int x, int y, int z, const std::string& name, const std::string& skin = {});
    // The walk map, free cells, walk grid and skin list of the floor whose first block came in.
    void GenerateMapAndFreeCellsByBlockSequence(const FloorType& level);
    // Sends back every character of floors up to `level`.
    void EndOfTheFloor(int level = 0);
    void TurnFast(bool enabled);
    // The building moved down `rows` rows: every character still out moves with it, a dropping one
    // with its landing place.
    void ShiftDown(int rows);
    // Sends back every character.
    void Clear();
    // Plans the next walk of a character from `pos` (x, z).
    void RegenerateNewPath(Npc& npc, const glm::vec2& pos);

    const Pool<Npc>& HumanPool() const { return *humanPool_; }
    const Pool<Npc>& CatPool() const { return *catPool_; }
    const Pool<Npc>& CowPool() const { return *cowPool_; }
    // Blocks until every search posted so far has ended (tests and teardown only; the game never waits).
    void WaitForSearches();
    // The executor the searches run on: a test keeps it busy to see that the main thread goes on.
    engine::SerialExecutor& SearchExecutor() { return *executor_; }

private:
    void SetCell(int x, int z, int code);
    bool Inside(int x, int z) const { return x >= 0 && x < WIDTH && z >= 0 && z < DEPTH; }
    void FillMap(const BlockInfo& block, const MeshBlock& fallback);
    // Fills the room around (x, z) with the cow-room code into `rooms`.
    void BoundaryFill4(int x, int z, int code);
    // A walk waiting for its search: handed to its character once the search is done.
    struct Pending {
        Npc* npc;
        std::weak_ptr<const void> alive;  // the character's object still exists
        uint64_t generation;
        std::shared_ptr<Job> job;
    };
    // Hands over every finished search, in the order they were asked for.
    void DeliverFinished();
    std::vector<Pool<Npc>*> Pools() const;

    std::unique_ptr<Pool<Npc>> humanPool_;
    std::unique_ptr<Pool<Npc>> catPool_;
    std::unique_ptr<Pool<Npc>> cowPool_;
    std::array<bool, WIDTH * DEPTH> free_{};  // the free cells of the walk map being built
    std::vector<Pending> pending_;
    std::unique_ptr<engine::SerialExecutor> executor_;
};

}  // namespace game
