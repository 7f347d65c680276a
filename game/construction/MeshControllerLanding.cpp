/*
 * Turns falling blocks into rewards and settled pieces of the building, and pays out what is in
 * flight. A first hit launches coins or a profit, plays the landing sound, may raise smoke and
 * reports the block to the level, with the floor's last block also ending it. Settled objects are
 * entered into the block window, and cubes left to the chunk mesh are hidden and their cells
 * queued until LateUpdate redraws them in one pass. Coins and pickups come from pools and land on
 * top of the column their random point falls in. Taps are matched in screen pixels, not by rays
 * into the world.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/bonuses/Chest.h"
#include "game/construction/BlockStream.h"
#include "game/construction/BlockWorldHost.h"
#include "game/construction/ChunkMeshHost.h"
#include "game/construction/MeshController.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/scene/Bounce.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/Coin.h"
#include "game/scene/Door.h"
#include "game/scene/Npc.h"
#include "game/scene/Pickup.h"
#include "game/services/Analytics.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
constexpr int SMOKE_CHANCE_FROM = 3;  // of a draw 0..9: smoke 7 times in 10

// May still return null when neither camera exists, so callers check the result.
engine::Camera* MainCamera() {
    return CameraForwardSmooth::main ? CameraForwardSmooth::main : engine::Camera::Main();
}
}  // namespace

// An entry without a block returns at once: it earns nothing and is not counted for the level.
void MeshController::FirstHitOfObject(Bounce& bounce, const glm::vec3& position, const std::string& soundName) {
    const BlockInfo& info = bounce.type;
    if (!info.block) return;
    bool isLast = (info.mask & BlockOrderMask::LAST) != 0;
    if (info.block->group == BlockGroup::NPC) {
        // A player's character brings its own reward, a plain one the next share of the floor's
        // resource; no coin, no landing sound.
        const Npc* npc = bounce.GetGameObject().GetComponent<Npc>();
        if (levels && npc && npc->GetCharacter()) {
            levels->FalledCharacter(*npc->GetCharacter(), position);
        } else if (levels) {
            levels->PullProfit(position);
        }
    } else {
        // Counts the blocks landed since the last payout, so those inside the spacing are paid by
        // the next coin. With a spacing of 0.2 s and a payout at 0, blocks at 0.05, 0.1 and 0.15
        // only add up, and one at 0.25 pays for four. Characters neither add to the count nor pay
        // it out.
        ++currentBlocksCount;
        // The gap shrinks as the blocks speed up: 0.2 s when blocksSpeed equals idleSpeed, 0.15 s
        // at twice that. The casts keep the quotient fractional.
        double spacing = 0.1 + 0.1 * static_cast<double>(idleSpeed) / static_cast<double>(blocksSpeed);
        double now = engine::Time::GameTime();
        // The last block ignores the spacing, otherwise blocks still counted would carry over into
        // the next floor.
        if (lastCoinTime + spacing < now || isLast) {
            if (spawnCoin) PullCoin(position, currentBlocksCount);
            PlayLandingSound(info, soundName, position);
            currentBlocksCount = 0;
            lastCoinTime = now;
        }
    }
    if (engine::Random::Shared().Range(0, 10) >= SMOKE_CHANCE_FROM) {
        engine::GameObject* smoke = smokePool_->GetCubeFromPool();
        smoke->GetTransform().SetPosition(position);
        smoke->SetActive(true);
    }
    // The block is reported before the floor ends, so the last one still belongs to the floor it
    // finishes.
    if (levels) levels->AddBlock();
    if (isLast && levels) levels->EndOfTheLevel(info.level);
}

void MeshController::PlayLandingSound(const BlockInfo& info, const std::string& soundName, const glm::vec3& position) {
    if (!sound) return;
    std::optional<float> pitch;
    // At low speed the pitch climbs by 0.5 a row, give or take 0.1: row 0 gives about 0.8 to 1.0,
    // row 2 about 1.8 to 2.0. Floors, ceilings and fast building pass no pitch at all.
    if ((info.mask & BlockOrderMask::FLOOR_OR_CEILING) == 0 && blocksSpeed <= 5) {
        pitch = 0.9f + 0.5f * static_cast<float>(info.parameters.y) +
                SoundController::SoundRandom().Range(-0.1f, 0.1f);
    }
    sound->PlayClipForMaterial(soundName, pitch, position);
}

// Decides who shows a settled object from now on. Cells are marked by window row, the block's own
// row plus the floor's offset, while the door grid takes the plain cell.
void MeshController::AddToMesh(engine::GameObject& object, const BlockInfo& info) {
    if (!info.block || !sequence) return;
    const BlockType& cell = info.parameters;
    switch (info.block->type) {
        case BlockModelType::BLOCK:
            // When AddToReady returns true the object stays visible and no cell is marked.
            if (!sequence->AddToReady(info, &object, true)) {
                object.SetActive(false);  // the chunk mesh draws the cube from now on
                MarkCell(cell.x, cell.y + info.offset, cell.z);
            }
            return;
        case BlockModelType::TRANSLUCENT:
            sequence->AddToReady(info, &object, true);
            // A translucent block with a mesh of its own goes on as an object; one without is
            // hidden and left to the chunk mesh.
            if (!info.block->mesh) {
                object.SetActive(false);
                MarkCell(cell.x, cell.y + info.offset, cell.z);
            }
            return;
        case BlockModelType::CHEST:
            if (info.mask & BlockOrderMask::BONUS_CHEST) {
                toDestroy.push_back(&object);  // a small chest stays an object until its floor ends
                Analytics::BonusChestFalled();
                return;
            }
            sequence->AddToReady(info, &object, true);
            return;
        case BlockModelType::DOOR:
            // Doors stay objects outside the window; characters find them through the door grid.
            // They are entered into the window too, so the bake draws them when the floor leaves it.
            sequence->AddToReady(info, &object, true);
            // The grid has one slot per column, whatever the row, so a later door at the same x
            // and z replaces the earlier one.
            SetDoor(cell, object.GetComponent<Door>());
            return;
        case BlockModelType::NPC:
            sequence->AddToReady(info, &object, true);
            if (Npc* npc = object.GetComponent<Npc>()) npc->OnTheGround();
            return;
        case BlockModelType::CUSTOM:
        case BlockModelType::PAINTING:
            sequence->AddToReady(info, &object, true);
            return;
    }
}

void MeshController::PullCoin(const glm::vec3& position, int count) {
    LaunchCoin(position, GetRandomPointNear(position), levels ? levels->CalculatePointsForCount(count) : 0.0, true);
}

// Splits the bonus evenly: 50 points become ten coins of 5, and only the first shows its text. The
// fixed direction sends them all toward lower x and z.
void MeshController::PullNpcOrChestCoins(const glm::vec3& position) {
    constexpr int COINS = 10;
    const double each = (levels ? levels->GetNpcOrChestBonusPoints() : 0.0) / COINS;
    for (int i = 0; i < COINS; ++i) LaunchCoin(position, GetRandomPointNear(position, {-1.0f, 0.0f, -1.0f}), each, i == 0);
}

// Every field is set before the object is activated, because a pooled coin may still hold the
// values of its last flight.
void MeshController::LaunchCoin(const glm::vec3& position, const glm::vec3& target, double value, bool showText) {
    Coin* flying = coinPool_->GetCubeFromPool();
    engine::GameObject* object = &flying->GetGameObject();
    object->GetTransform().SetPosition(position);
    flying->target = target;
    flying->value = value;
    flying->levels = levels;
    // The ray is worked out on each call, not at launch, so it follows the camera. The lambda
    // holds this controller, which must outlive the calls.
    flying->counterRay = [this] { return CoinCounterRay(); };
    if (ui && showText) ui->ShowCointText(ScreenPoint(position + glm::vec3(0.0f, 1.0f, 0.0f)), flying->value);
    object->SetActive(true);
}

void MeshController::PullProfit(glm::vec3 position, int index, std::function<glm::vec2(int)> getCounterScreenPos,
                                double value) {
    Pickup* pickup = resourcePool_->GetCubeFromPool();
    pickup->GetTransform().SetPosition(position);
    pickup->value = value;
    pickup->levels = levels;
    // An empty counter function is allowed and aims at screen point (0, 0).
    auto get = [this, counter = std::move(getCounterScreenPos)](int resource) {
        return ScreenRay(counter ? counter(resource) : glm::vec2(0.0f));
    };
    pickup->Pull(index, GetRandomPointNear(position), get);
    if (ui) ui->ShowResourceText(ScreenPoint(position), value, index);
}

// Pays at once for everything still in flight. Coins are merged into one call with index -1, so
// coins of 2 and 3 give sum(-1, 5), and no call is made for a zero total; pickups are reported one
// by one. Each is deactivated, so a second call cannot pay it again.
void MeshController::PickupMoneyAndResources(const std::function<void(int, double)>& sum) {
    double total = 0;
    for (Coin* flying : *coinPool_) {
        if (!flying->GetGameObject().ActiveSelf()) continue;
        total += flying->value;
        flying->GetGameObject().SetActive(false);
    }
    if (total > 0) sum(-1, total);
    for (Pickup* pickup : *resourcePool_) {
        if (!pickup->GetGameObject().ActiveSelf()) continue;
        sum(pickup->index, pickup->value);
        pickup->GetGameObject().SetActive(false);
    }
}

// Steps toward the floor's centre on both axes: with the centre at x 14, a start at x 4 lands
// between 5 and 6.
glm::vec3 MeshController::GetRandomPointNear(const glm::vec3& position) {
    glm::vec3 center = sequence ? glm::vec3(sequence->CurrentCenter()) : position;
    return PointNear(position, engine::Mathf::Sign(center.x - position.x), engine::Mathf::Sign(center.z - position.z));
}

// Only the signs of x and z count; the length of the direction and its y are ignored.
glm::vec3 MeshController::GetRandomPointNear(const glm::vec3& position, const glm::vec3& direction) {
    return PointNear(position, engine::Mathf::Sign(direction.x), engine::Mathf::Sign(direction.z));
}

// The cut toward zero puts x = -0.5 in column 0, so a point counts as off the grid only from -1
// down.
glm::vec3 MeshController::PointNear(const glm::vec3& position, float signX, float signZ) {
    engine::Random& random = engine::Random::Shared();
    float sx = random.Range(1.0f, 2.0f) * signX;
    float sz = random.Range(1.0f, 2.0f) * signZ;
    float x = position.x + sx;
    float z = position.z + sz;
    // Columns are whole cells, cut toward zero.
    int height = LandingHeight(static_cast<int>(x), static_cast<int>(z));
    return glm::vec3(x, static_cast<float>(height), z);
}

int MeshController::LandingHeight(int x, int z) const {
    if (!sequence) return 0;
    // Blocks are drawn at their window row, and the floor's level 0 is the row `offset`: the scan
    // reads rows offset + level and answers in the same world heights.
    int offset = sequence->Offset();
    // Off the floor grid nothing stands: the point lies at the floor's level 0.
    if (x < 0 || x >= BlockStream::WIDTH || z < 0 || z >= BlockStream::DEPTH) return offset;
    // The scan starts at the floor's top level, or at the window's top row when the floor pokes out.
    int top = std::min(sequence->CurrentSize().y - 1, BlockStream::HEIGHT - 1 - offset);
    // With offset 5, ten levels and a window of 12 rows, the scan starts at level 6, which is row
    // 11, the last one. A highest block at level 3 gives 5 + 3 + 1 = 9. If top is negative the
    // loop is skipped and the floor's level 0 is returned.
    for (int level = top; level >= 0; --level) {
        // On top of the highest block of the column; a full column gives the floor's top.
        if (sequence->HasBlockAt(x, offset + level, z)) return offset + level + 1;
    }
    return offset;
}

bool MeshController::CheckClickResults(const engine::Touch& touch) {
    const glm::vec2 t = touch.position;
    // Walks a copy, since a tap handler may change the list. The first match in list order wins,
    // not the nearest to the camera.
    for (engine::GameObject* object : std::vector<engine::GameObject*>(clickable)) {
        glm::vec2 s = ScreenPoint(object->GetTransform().Position());
        float dx = std::abs(s.x - t.x);
        // Chests are hit in a box centred 40 pixels above their screen point; all edges are strict.
        float dyRaised = std::abs(s.y + 40.0f - t.y);
        int layer = object->Layer();
        std::optional<TapTargetKind> kind;
        // For a chest at screen y 200 the box is centred on 240, so taps from just above 160 to
        // just below 320 hit.
        if (layer == BonusNpcLayer && dx < 60.0f && dyRaised < 80.0f) kind = TapTargetKind::SMALL_CHEST;
        if (layer == DroneLayer && dx < 150.0f && std::abs(s.y - t.y) < 150.0f) kind = TapTargetKind::DRONE;
        if (layer == BonusChestLayer && dx < 80.0f && dyRaised < 80.0f) kind = TapTargetKind::GOLDEN_CHEST;
        if (kind == TapTargetKind::SMALL_CHEST) {
            if (TapSmallChest(*object)) return true;
            continue;  // an opened chest lets the tap through to the next object
        }
        if (kind == TapTargetKind::GOLDEN_CHEST) {
            if (Chest* chest = object->GetComponent<Chest>()) {
                chest->OnPointerClick();
                return true;
            }
        }
        // Reached by drones, and by golden chest objects that carry no Chest component; a handler
        // returning false lets the search go on.
        if (kind && onTapTarget && onTapTarget(*object, *kind)) return true;
    }
    return false;
}

void MeshController::ClearForNewLevel() {
    for (engine::GameObject* object : toDestroy) {
        if (object && !object->IsDestroyed()) GetScene().Destroy(object);
    }
    toDestroy.clear();
}

// Only queues the cell. The row must already include the floor's offset, and the same cell may be
// queued more than once.
void MeshController::MarkCell(int x, int row, int z) {
    if (x < 0 || x >= BlockStream::WIDTH || row < 0 || row >= BlockStream::HEIGHT || z < 0 ||
        z >= BlockStream::DEPTH) {
        engine::Log::Warning("Block world: cell ({}, {}, {}) lies outside the {}x{}x{} window; no chunk redrawn", x,
                             row, z, BlockStream::WIDTH, BlockStream::HEIGHT, BlockStream::DEPTH);
        return;
    }
    dirtyCells_.emplace_back(x, row, z);
}

void MeshController::RedrawChunk(int index) { dirtyChunks_.push_back(index); }

void MeshController::LateUpdate() {
    UpdateSky();
    // Without a chunk mesh host the queues are left as they are, for TakeDirtyCells and
    // TakeDirtyChunks to collect.
    if (!chunkMeshes) return;
    for (const glm::ivec3& cell : dirtyCells_) chunkMeshes->RedrawChunk(cell.x, cell.y, cell.z);
    for (int index : dirtyChunks_) chunkMeshes->RedrawChunk(index);
    dirtyCells_.clear();
    dirtyChunks_.clear();
    // Comes after all marks are passed on, so many landings in one chunk share this pass.
    chunkMeshes->RebuildDirtyChunks();
}

// Hands the queue over and leaves it empty, so LateUpdate will not redraw the cells taken here.
std::vector<glm::ivec3> MeshController::TakeDirtyCells() { return std::exchange(dirtyCells_, {}); }

std::vector<int> MeshController::TakeDirtyChunks() { return std::exchange(dirtyChunks_, {}); }

glm::vec2 MeshController::ScreenPoint(const glm::vec3& world) const {
    engine::Camera* camera = MainCamera();
    if (!camera) return glm::vec2(0.0f);
    glm::vec3 screen = camera->WorldToScreenPoint(world);
    return glm::vec2(screen.x, screen.y);
}

engine::Ray MeshController::ScreenRay(const glm::vec2& screen) const {
    engine::Camera* camera = MainCamera();
    // With no camera the screen point itself serves as the origin and the ray runs along +z, so
    // callers still get a ray with a direction.
    if (!camera) return engine::Ray{glm::vec3(screen, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    return camera->ScreenPointToRay(screen);
}

engine::Ray MeshController::CoinCounterRay() const {
    return ScreenRay(ui ? ui->GetPointsCounterPos() : glm::vec2(0.0f));
}

}  // namespace game
