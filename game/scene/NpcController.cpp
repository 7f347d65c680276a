/*
 * Takes characters from three pools, makes the walk map of the current floor and plans walks on
 * it. GenerateMapAndFreeCellsByBlockSequence has to run before a walk can be planned, because it
 * makes the search object and the goal cells that RegenerateNewPath draws from. The main thread
 * picks start and goal, a job on the serial executor searches, and DeliverFinished moves the path
 * into the character, both once a frame and straight after each request. The job shares ownership
 * of its search object, so a new floor can come in while older searches still run.
 */
#include "game/scene/NpcController.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/construction/BlockWorldHost.h"
#include "game/foundation/BlockInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/FloorType.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/Bounce.h"
#include "game/scene/SkinsController.h"

namespace game {

namespace {
constexpr const char* COW = "cow";
constexpr const char* RED_BED = "red_bed";

// A plain cast would cut a cosine of 0.9999999 down to 0 and lose the step it stands for; rounding
// gives 1.
int Nearest(float value) { return static_cast<int>(std::lround(value)); }

// The template of a kind, or a bare character when the scene set none.
const engine::GameObject& TemplateOr(engine::Scene& scene, const engine::GameObject* set, const char* name) {
    if (set) return *set;
    engine::GameObject* made = scene.CreateTemplate(name);
    made->AddComponent<Npc>();
    return *made;
}
}  // namespace

const std::array<const char*, 3> NpcController::skinsDefault = {"orange_hoodie", "red_hoodie", "girl1"};

// The zero the array starts with is the code for free floor, so the map is filled with NOT_ENABLED
// to hold no walkable cell until a floor is read.
NpcController::NpcController() : executor_(std::make_unique<engine::SerialExecutor>("path search")) {
    map.fill(NOT_ENABLED);
}

NpcController::~NpcController() = default;

void NpcController::Awake() {
    engine::Scene& scene = GetScene();
    npcContainer = scene.CreateObject("NpcContainer", &GetGameObject());
    humanPool_ = std::make_unique<Pool<Npc>>(TemplateOr(scene, npcPrefab, "Npc"), npcContainer, HUMANS);
    catPool_ = std::make_unique<Pool<Npc>>(TemplateOr(scene, catPrefab, "Cat"), npcContainer, CATS);
    cowPool_ = std::make_unique<Pool<Npc>>(TemplateOr(scene, cowPrefab, "Cow"), npcContainer, COWS);
}

void NpcController::OnDestroy() {
    // Searches in flight hold their own grids; they end before the controller goes.
    executor_->Shutdown();
}

void NpcController::WaitForSearches() { executor_->WaitIdle(); }

// The pointers are null until Awake has made the pools, so the methods that loop over them need
// Awake first.
std::vector<Pool<Npc>*> NpcController::Pools() const { return {humanPool_.get(), catPool_.get(), cowPool_.get()}; }

// The order of the calls near the end matters. NextGeneration comes before RegenerateNewPath,
// which notes the generation with the request. Reset also comes before it, because the request may
// deliver its path before it returns, and a later Reset would throw that path away.
Npc* NpcController::GenerateNpcInRandomPlaceWithTarget(int x, int y, int z, const std::string& name,
                                                        const std::string& skin) {
    Npc* npc = nullptr;
    NpcType type = NpcType::HUMAN;
    const Character* record = nullptr;
    std::string wear = skin;
    if (name == COW) {
        npc = cowPool_->GetCubeFromPool();
        type = NpcType::COW;
        wear = COW;
    } else {
        record = levels ? levels->IsItBonus() : nullptr;
        bool cat = record && record->info && record->info->mesh == "cat";
        npc = (cat ? catPool_ : humanPool_)->GetCubeFromPool();
        type = cat ? NpcType::CAT : NpcType::HUMAN;
        // A skin given by the caller wins, then the name of the player's character, then the
        // floor's own list, and the defaults come last.
        if (wear.empty()) {
            if (record && record->info) {
                wear = record->info->name;
            } else if (!skins.empty()) {
                wear = skins[static_cast<std::size_t>(random.Range(0, static_cast<int>(skins.size())))];
            } else {
                wear = skinsDefault[static_cast<std::size_t>(random.Range(0, 3))];
            }
        }
    }
    npc->NextGeneration();
    npc->controller = this;
    npc->type = type;
    npc->DrawPace(random);
    npc->GetTransform().SetPosition(glm::vec3(x, y, z));
    npc->SetSkin(wear, type);
    // Called with null as well, so a pooled character that once stood for one of the player's
    // characters becomes a plain one again.
    npc->SetCharacter(record);
    npc->Reset();
    RegenerateNewPath(*npc, glm::vec2(x, z));
    return npc;
}

// Does no range check: callers test Inside first or loop within the bounds. Cell (2, 5) lands at
// index 2 * 30 + 5 = 65.
void NpcController::SetCell(int x, int z, int code) {
    map[static_cast<std::size_t>(x * DEPTH + z)] = code;
}

void NpcController::GenerateMapAndFreeCellsByBlockSequence(const FloorType& level) {
    palette = level.palette.palette ? level.palette.palette->palette : std::vector<std::string>{};
    for (int x = 0; x < WIDTH; ++x) {
        for (int z = 0; z < DEPTH; ++z) {
            bool tile = level.floorMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(z)] != 0;
            SetCell(x, z, tile ? POSSIBLE : NOT_ENABLED);
            free_[static_cast<std::size_t>(x * DEPTH + z)] = tile;
        }
    }
    if (!blocks && Controller::resources) blocks = &Controller::resources->blocks;
    // A block whose name has no kind is judged by the "error" kind, or by a default MeshBlock when
    // there is no such entry, so FillMap has a kind to read in either case.
    static const MeshBlock noKind;
    const MeshBlock* fallback = &noKind;
    if (blocks) {
        if (auto error = blocks->find("error"); error != blocks->end() && error->second) fallback = error->second.get();
    }
    for (const Dict* category : {&level.outerWalls, &level.innerWalls, &level.furniture}) {
        category->ForEach([&](int, const BlockInfo& block) { FillMap(block, *fallback); });
    }
    // Collected only after all blocks are in, since FillMap clears the free flag of cells under
    // solid blocks and at the foot of a bed.
    cells.clear();
    for (int x = 0; x < WIDTH; ++x) {
        for (int z = 0; z < DEPTH; ++z) {
            if (free_[static_cast<std::size_t>(x * DEPTH + z)]) cells.emplace_back(x, z);
        }
    }
    // Both are made anew instead of being refilled, because a search on the executor may still be
    // reading the ones of the floor before.
    grid = std::make_shared<Grid2D>(WIDTH, DEPTH);
    grid->Generate(map);
    algorithm = std::make_shared<Algorithm>(grid);
    const std::string layout = level.settings ? level.settings->layoutName : std::string();
    skins = Controller::skins ? Controller::skins->GetForLayout(level.index, layout) : std::vector<std::string>{};
}

void NpcController::FillMap(const BlockInfo& block, const MeshBlock& fallback) {
    const BlockType& at = block.parameters;
    // Only the two levels just above the floor tiles stand in a walker's way.
    if (!block.block || at.y == 0 || at.y > 2 || !Inside(at.x, at.z)) return;
    bool named = at.id >= 0 && at.id < static_cast<int>(palette.size());
    const std::string name = named ? palette[static_cast<std::size_t>(at.id)] : std::string();
    const MeshBlock* kind = &fallback;
    if (blocks) {
        if (auto found = blocks->find(name); found != blocks->end() && found->second) kind = found->second.get();
    }
    // Tested before walkthrough, so a door counts as a door even when its kind is not marked as
    // walkable.
    if (kind->group == BlockGroup::DOOR) {
        SetCell(at.x, at.z, DOOR);  // a door cell stays free: it may be a goal
    } else if (!kind->walkthrough) {
        SetCell(at.x, at.z, NOT_ENABLED);
        free_[static_cast<std::size_t>(at.x * DEPTH + at.z)] = false;
    }
    if (name != RED_BED) return;
    // The foot lies one cell from the head, in the direction of the block's angle in degrees. For
    // a bed at (10, 12), 0 degrees gives (9, 12) and 90 degrees gives (10, 13).
    const float radians = static_cast<float>(at.d) * 3.14159265f / 180.0f;
    int x = at.x - Nearest(std::cos(radians)), z = at.z + Nearest(std::sin(radians));
    // A bed on the grid's edge may point its foot off the floor: there is no cell to mark there.
    if (!Inside(x, z)) return;
    SetCell(x, z, BED_SECOND_CELL);
    free_[static_cast<std::size_t>(x * DEPTH + z)] = false;
}

// The neighbours are pushed in reverse, as the last one pushed is taken first: from (4, 4) the
// fill goes on to (5, 4). A cell can be pushed several times, but once marked it fails the
// POSSIBLE test and is skipped. The code must therefore differ from POSSIBLE, or the loop would
// not end. Walls, doors and bed feet stop the fill.
void NpcController::BoundaryFill4(int x, int z, int code) {
    // Iterative, in the order of a recursive fill: right, forward, left, back.
    std::vector<glm::ivec2> pending{{x, z}};
    while (!pending.empty()) {
        glm::ivec2 cell = pending.back();
        pending.pop_back();
        if (!Inside(cell.x, cell.y) || MapAt(cell.x, cell.y) != POSSIBLE) continue;
        SetCell(cell.x, cell.y, code);
        rooms.emplace_back(cell);
        pending.push_back({cell.x, cell.y - 1});
        pending.push_back({cell.x - 1, cell.y});
        pending.push_back({cell.x, cell.y + 1});
        pending.push_back({cell.x + 1, cell.y});
    }
}

void NpcController::RegenerateNewPath(Npc& npc, const glm::vec2& pos) {
    auto job = std::make_shared<Job>();
    job->algorithm = algorithm;
    job->start = pos;
    const std::vector<glm::vec2>* goals = &cells;
    if (npc.type == NpcType::COW) {
        int x = Nearest(pos.x), z = Nearest(pos.y);
        // A filled room carries COW_ROOM, so a later request from inside it skips the fill and
        // draws from the list as it stands.
        if (Inside(x, z) && MapAt(x, z) == POSSIBLE) {
            rooms.clear();
            BoundaryFill4(x, z, COW_ROOM);
        }
        goals = &rooms;
    }
    // No goal (or no floor yet): no search, and the character gets no path.
    if (goals->empty() || !algorithm) return;
    job->goal = (*goals)[static_cast<std::size_t>(random.Range(0, static_cast<int>(goals->size())))];
    // The lambda holds only the job, neither the controller nor the character, so a search touches
    // no state that the main thread changes.
    executor_->Post([job] {
        try {
            std::vector<Cell*> found = job->algorithm->AStarSearch(job->start, job->goal);
            // Positions are copied out of the cells, so the path stays usable after the grid is
            // gone.
            for (const Cell* cell : job->algorithm->AStarSearch(found)) job->path.push_back(cell->position);
        } catch (const std::exception&) {
            job->path.clear();  // a start off the grid: an empty path, and the character asks again
        }
        // Set after a failed search too, otherwise its entry would wait in pending_ for good. The
        // release pairs with the acquire in DeliverFinished, so whoever sees the flag also sees
        // the complete path.
        job->done.store(true, std::memory_order_release);
    });
    pending_.push_back({&npc, npc.LifeToken(), npc.Generation(), job});
    DeliverFinished();
}

void NpcController::Update() { DeliverFinished(); }

void NpcController::DeliverFinished() {
    // Taken out first: a character given its path may at once ask for its next one.
    std::vector<Pending> finished;
    auto done = [](const Pending& waiting) { return waiting.job->done.load(std::memory_order_acquire); };
    // Stable, so both groups keep the order of the requests: with A, B and C waiting and A and C
    // done, B stays and A, then C, are delivered. A search that ends after its flag was read waits
    // for the next call.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& w) { return !done(w); });
    std::move(split, pending_.end(), std::back_inserter(finished));
    pending_.erase(split, pending_.end());
    // The life token is tested before the raw pointer is used, since a destroyed character leaves
    // that pointer dangling. An entry that fails either test is dropped with its path.
    for (Pending& waiting : finished) {
        // A pooled character made ready again since the request lives a new life: the path is
        // not its own. A character switched off still gets its path.
        if (!waiting.alive.expired() && waiting.npc->Generation() == waiting.generation) {
            waiting.npc->SetPath(std::move(waiting.job->path));
        }
    }
}

// Characters of higher floors stay out: level 3 sends back those of floors 2 and 3 but not of 4.
void NpcController::EndOfTheFloor(int level) {
    for (Pool<Npc>* pool : Pools()) {
        for (Npc* npc : *pool) {
            if (npc->GetGameObject().ActiveSelf() && npc->level <= level) npc->GetGameObject().SetActive(false);
        }
    }
}

void NpcController::TurnFast(bool enabled) {
    for (Pool<Npc>* pool : Pools()) pool->TurnFast(enabled);
}

// Only the height changes, so paths, which hold x and z, remain valid.
void NpcController::ShiftDown(int rows) {
    for (Pool<Npc>* pool : Pools()) {
        for (Npc* npc : *pool) {
            if (!npc->GetGameObject().ActiveSelf()) continue;
            Bounce* drop = npc->GetGameObject().GetComponent<Bounce>();
            if (drop && drop->IsRunning()) {
                drop->ShiftDown(rows);
                continue;
            }
            npc->GetTransform().SetPosition(npc->GetTransform().Position() - glm::vec3(0.0f, rows, 0.0f));
        }
    }
}

void NpcController::Clear() {
    for (Pool<Npc>* pool : Pools()) {
        for (Npc* npc : *pool) {
            // Reset on inactive characters too, whereas EndOfTheFloor leaves the level as it is.
            npc->level = 0;
            if (npc->GetGameObject().ActiveSelf()) npc->GetGameObject().SetActive(false);
        }
    }
}

}  // namespace game
