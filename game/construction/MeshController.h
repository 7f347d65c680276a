#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/render/CameraView.h"
#include "game/construction/BlockWorldEvents.h"
#include "game/construction/GameMode.h"
#include "game/construction/Pool.h"
#include "game/construction/SceneryObjects.h"
#include "game/scene/Bounce.h"
#include "game/scene/Coin.h"
#include "game/scene/LandingListener.h"
#include "game/scene/Pickup.h"
#include "game/scene/SoundController.h"

namespace engine {
class Material;
}

namespace game {

class AmbientMusic;
class BlockStream;
class BlockWorldHost;
class CameraForwardSmooth;
class ChunkMeshHost;
class Door;
class LightController;
class Npc;
class MapGenerator;
class NpcController;
class UIController;

// The tappable world objects, told apart by their render layer.
enum class TapTargetKind { SMALL_CHEST, DRONE, GOLDEN_CHEST };

// The block world: takes the build sequence's blocks at the build rate (faster while holding,
// several per step under the speed boosts), drops each onto the building, and on each touch-down
// pays coins, plays the landing sound, counts the block and ends the floor; settled blocks enter
// the building window and plain cubes go back to their pool for the chunk meshes to draw.
class PaintingCreator;

class MeshController : public engine::Component, public BlockWorldEvents, public LandingListener {
public:
    // Scene-set values.
    float maxHoldTime = 0.1f;    // first delay of the hold-with-nothing-to-build countdown
    float nextHoldTime = 0.5f;   // its repeat delay
    float avgFloorHeight = 3.65f;
    int idleSpeed = 5;           // steps per second while nobody holds
    int holdSpeed = 20;          // steps per second while holding
    bool spawnCoin = true;
    int currentBlocksCount = 0;  // landed blocks since the last coin
    float droneY = 12.0f;        // flight height of the drone
    int width = 30;              // size of the door grid
    int depth = 30;
    // Templates the pools copy; plain built-in ones are made at creation for any left unset.
    const engine::GameObject* cube = nullptr;        // falling cube: Bounce, CubeMesh, MeshRenderer
    const engine::GameObject* customCube = nullptr;  // own-mesh block: Bounce, MeshRenderer
    const engine::GameObject* coin = nullptr;        // Coin
    const engine::GameObject* resourcePickup = nullptr;  // Pickup
    const engine::GameObject* smokePuff = nullptr;   // hides itself when its puff ends
    // A small chest's glow box and hovering coin (a model only, no coin behaviour).
    const engine::GameObject* chestGlow = nullptr;
    const engine::GameObject* chestCoin = nullptr;
    // The open chest of each chest block's kind (its body and its "Lid" on the hinge): what a small
    // chest shows when a tap opens it. A kind without one stays shut.
    std::map<std::string, const engine::GameObject*> openChests;

    // The scenery and the block materials of each location, set by the scene.
    SceneryObjects scenery;
    // Shared block materials: falling plain cubes, blocks with their own mesh, see-through blocks
    // and doors (chosen per location).
    std::shared_ptr<engine::Material> main;
    std::shared_ptr<engine::Material> customBlocksMain;
    std::shared_ptr<engine::Material> translucent;

    // Collaborators, set by the scene; each lives for the whole run.
    BlockStream* sequence = nullptr;
    BlockWorldHost* levels = nullptr;
    UIController* ui = nullptr;  // Controller::ui at start when unset
    SoundController* sound = nullptr;
    AmbientMusic* ambientMusic = nullptr;
    LightController* light = nullptr;
    CameraForwardSmooth* cameraSmooth = nullptr;  // the main camera's, found at creation when unset
    // Gives painting blocks their framed picture; taken from this object at creation.
    const PaintingCreator* paintingCreator = nullptr;
    // The characters of the floor being built, and the generator whose current floor they walk;
    // without them a character block drops in as a plain marker.
    NpcController* npcs = nullptr;
    const MapGenerator* map = nullptr;
    // The chunk meshes and bakes of the window: changed cells go there late in the frame. Without
    // one the changes wait in TakeDirtyCells / TakeDirtyChunks.
    ChunkMeshHost* chunkMeshes = nullptr;

    // The build rate and its state.
    int blocksSpeed = 5;
    int blocksPerClickPermanent = 1;
    int blocksPerClick = 1;
    bool isHold = false;
    float holdTime = 5.0f;
    float timeToNextGen = 0.0f;
    float timeFromLastGen = 0.0f;
    bool lastHasNext = false;
    GameMode mode = GameMode::AUTO;
    bool isPaused = false;
    double lastCoinTime = 0;
    float lastDoorTime = 0.0f;
    // Doors move when walking characters reach them, at moments no seed fixes: the door-sound
    // cool-down draws from a generator of its own so the building's draws stay the same.
    engine::Random doorRandom{0xd0045u};
    std::vector<engine::GameObject*> toDestroy;  // destroyed with the floor
    // Objects a tap can hit, in the order they were added; they add and remove themselves.
    std::vector<engine::GameObject*> clickable;
    // Acts on a tap target that was hit; false when it does not take the tap (an opened chest, a
    // drone that is not ready), and the next object is tried.
    std::function<bool(engine::GameObject&, TapTargetKind)> onTapTarget;

    // Render layers of the building, small chests, the drone and golden chests, looked up at creation.
    static inline int DefaultLayer = 0;
    static inline int BonusNpcLayer = -1;
    static inline int DroneLayer = -1;
    static inline int BonusChestLayer = -1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Touch control, every frame: whether a finger holds the scene, and whether the touch moves the
    // camera or hit a tappable object.
    void SetInput(bool isPressing, bool isUserInputControl);
    // Blocks per step from the speed boosts: base x4 under the four-times speed, x2 under double speed.
    void UpdateSpeed();
    // The hold rate; takes effect at once while holding.
    void SetHoldSpeed(int speed);
    void SetBlockPerClickPermanent(int count) { blocksPerClickPermanent = count; }
    // Tap mode: emits count blocks at once.
    void GenerateBlockPerTap(int count);
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

    // Gives one emitted block its object, place and orientation and starts its drop-in.
    void CreateBlock(BlockInfo info, float timeOffset);
    // Places a block at once, without a drop-in (redraws and bulk placement).
    void CreateBlockWithoutFall(BlockInfo info, bool isNpc) override;

    // Landing reports of the drop-ins.
    void FirstHitOfObject(Bounce& bounce, const glm::vec3& position, const std::string& sound) override;
    void AddToMesh(engine::GameObject& object, const BlockInfo& info) override;

    // A coin worth `count` landed blocks flies from position.
    void PullCoin(const glm::vec3& position, int count);
    // A tapped small chest's ten coins, a tenth of the chest's points each, fly from position
    // towards -x and -z; the first shows its value.
    void PullNpcOrChestCoins(const glm::vec3& position);
    // A resource pickup of type index worth value flies from position to that resource's counter,
    // whose screen point getCounterScreenPos gives.
    void PullProfit(glm::vec3 position, int index, std::function<glm::vec2(int)> getCounterScreenPos, double value);
    // Credits, through sum, everything still flying (coins with index -1, in one total) and stops it.
    void PickupMoneyAndResources(const std::function<void(int, double)>& sum);
    // A landing point one to two cells from position toward the floor's centre, on top of the
    // blocks of that column.
    glm::vec3 GetRandomPointNear(const glm::vec3& position);
    // The same, one to two cells from position in the signs of direction's x and z.
    glm::vec3 GetRandomPointNear(const glm::vec3& position, const glm::vec3& direction);
    // Hit test of a touch that began on the scene against `clickable`; true when a target took it.
    bool CheckClickResults(const engine::Touch& touch);
    // Plays a door clip unless one played less than the cool-down ago.
    void PlayDoorClip(DoorSound doorSound);
    // The door at (x, z) of the floor being built; nullptr off the grid or where there is none
    // (y is not used: the grid holds one floor).
    Door* GetAsDoor(int x, int y, int z) const;
    // Destroys the objects kept with the floor.
    void ClearForNewLevel() override;
    // Empties the world for another location: every pooled object is put away, the objects kept
    // with the floor are destroyed, the chunk meshes and baked floors emptied and the scenery
    // planes put back.
    void Clear();

    // --- the Earth's and the Moon's scenery (MeshControllerScenery.cpp) ---
    // A location opens: its block materials, ground, water or craters; asteroids off at once.
    void LoadEarth();
    void LoadMoon();
    // The Earth's building rose through the clouds (and, in the scroll view, back below them with
    // the ground at the height of floor `levels`).
    void ShowClouds();
    void HideClouds(int levels);
    void ShowNextPlanet(int index);
    void HideNextPlanet();
    void ShowMoonGlow();
    void HideGround();
    void ShowAsteroids();
    // Hides the asteroid belt, at once or letting asteroids well under way finish their paths.
    void HideAsteroids(bool immediately);
    void SetQualityShaders(const QualityShaders& quality);
    // The scenery planes (ground and water, or the planet) move down by offset, and with withStairs
    // the stairs mesh too.
    void TranslatePlanes(float offset, bool withStairs = true);
    // Floors were skipped: the planes move by that many floor heights.
    void TranslatePlanesByFloors(int floors);
    // The planes move as far as the baked levels are moved (the scroll view).
    void TranslatePlanesAsOldLevels() override;
    // The baked levels move up by height (with the camera and planes the other way), hiding the
    // highest one shown or showing the lowest one hidden.
    void TranslateOldLevels(int height, bool withCamera = true) override;
    void ResetScrollings();
    // Every baked level hidden from the top down is shown again.
    void ShowOldLevels();
    void ShowStairs(bool show);
    // The planes move down by deltaY over 0.4 s, the stairs mesh staying.
    void FixPlanes(float deltaY);
    // How far the scenery planes have been moved down in total.
    float PlanesTranslation() const { return planesTranslation_; }

    // Height in rows of the floor being built (0 before any).
    int CurrentFloorHeight() const;
    // Cells and chunk meshes that changed since the last call, for the chunk meshes to redraw.
    std::vector<glm::ivec3> TakeDirtyCells();
    std::vector<int> TakeDirtyChunks();

    // What the build sequence asks of the world.
    void DrawFallingBlock(const BlockInfo& info, int row) override;
    void SetupNpcController() override;
    void CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ) override;
    void SwapChunksContentAndDrawPreviousFloor(int offset, int level) override;
    void EndOfTheLevel(int offset, int level) override;
    void RedrawChunk(int index) override;
    void StartOuterWallsSweep() override;
    void SetOuterWalls(float progress) override;
    void EndOuterWallsSweep() override;
    void SetCameraToCenter() override;
    void SetMode(GameMode newMode) override { mode = newMode; }
    void HideCustomBlocks() override;
    void TurnOffFast() override;
    void DrawTwoHistoryFloors(int height, int level) override;
    // The blocks still dropping in (or thrown off) disappear: the view left the floor being built.
    void HideFallingBlocks();
    // The baked levels beyond 40 are destroyed (leaving scroll mode).
    void ClearBottomFloors();

    const Pool<Bounce>& CubePool() const { return *pool_; }
    const Pool<Bounce>& CustomPool() const { return *customPool_; }
    const Pool<Coin>& CoinPool() const { return *coinPool_; }
    const Pool<Pickup>& ResourcePool() const { return *resourcePool_; }
    const Pool<engine::GameObject>& SmokePool() const { return *smokePool_; }

private:
    void MakeSceneryMaterials();
    void MakeIslandMaterials();
    void UseLocationMaterials(int location);
    // The ground's and islands' water line follows the water's height.
    void UpdateWaterLevel();
    // Late in the frame: the planet below and the next planet placed for the camera, the stars
    // round it and the sky's colour for its height.
    void UpdateSky();
    void MoveAsteroidsDown(int rows);
    // The "Stairs" object: the scene's, else the chunk meshes' own.
    engine::GameObject* StairsObject() const;
    // The camera's height above the ground, or above the planet once the ground is gone.
    float Altitude(float eyeY) const;
    // How far the Earth's sky has given way to space at that height (0 to 1).
    float SpaceShare(float altitude) const;
    engine::Color SkyColor(float altitude) const;
    void EmitStep(int count, float fallOffset);
    void StartHold();
    void StopHold();
    void CountHoldWithNothingToBuild(bool pressed, bool hasNext, bool isUserInputControl);
    void PlayLandingSound(const BlockInfo& info, const std::string& soundName, const glm::vec3& position);
    void MakeMissingTemplates();
    Bounce& SpawnObject(BlockInfo& info);
    Bounce& SpawnOwnMesh(BlockInfo& info);
    // A chest block that becomes a chest object of its own: the golden chest of a bonus floor, or
    // (the level controller's draw) a small bonus chest.
    bool IsChestObject(const BlockInfo& info) const;
    Bounce& SpawnChest(BlockInfo& info);
    // A tap on a small chest: opened and paid unless it was opened before.
    bool TapSmallChest(engine::GameObject& object);
    // A coin of `value` flies from position to target and on to the counter.
    void LaunchCoin(const glm::vec3& position, const glm::vec3& target, double value, bool showText);
    void SpawnItem(const BlockInfo& info, const engine::GameObject& holder);
    Bounce& PlainCube(const std::shared_ptr<MeshBlock>& kind, const std::shared_ptr<engine::Material>& material);
    Bounce& OwnMeshObject(const std::shared_ptr<MeshBlock>& kind);
    // See-through kinds (and doors, when `doorsSeeThrough`) take `translucent`, the others `solid`.
    const std::shared_ptr<engine::Material>& MaterialOf(const MeshBlock& kind, bool doorsSeeThrough,
                                                        const std::shared_ptr<engine::Material>& solid) const;
    void MarkCell(int x, int row, int z);
    // Gives a door block's object its door behaviour; entered into the grid when `inGrid`.
    void MakeDoor(engine::GameObject& object, const BlockType& cell, bool inGrid);
    // The walking character of a character block, made ready at row `row` of its cell with its
    // floor and door lookup; null without a character controller.
    Npc* MakeCharacter(const BlockInfo& info, int row);
    void SetDoor(const BlockType& cell, Door* door);
    // The finished floor's doors stay as they stand; the grid empties for the next floor.
    void ReleaseDoors();
    // The world height a coin or pickup comes to rest at in column (x, z) of the current floor.
    int LandingHeight(int x, int z) const;
    glm::vec3 PointNear(const glm::vec3& position, float signX, float signZ);
    glm::vec2 ScreenPoint(const glm::vec3& world) const;
    engine::Ray ScreenRay(const glm::vec2& screen) const;
    engine::Ray CoinCounterRay() const;

    std::unique_ptr<Pool<Bounce>> pool_;
    std::unique_ptr<Pool<Bounce>> customPool_;
    std::unique_ptr<Pool<Coin>> coinPool_;
    std::unique_ptr<Pool<Pickup>> resourcePool_;
    std::unique_ptr<Pool<engine::GameObject>> smokePool_;
    // The doors of the floor being built: by cell, and every door object made for the floor
    // (falling ones included), whose door behaviour ends with the floor.
    std::vector<Door*> doors_;
    std::vector<engine::GameObject*> floorDoors_;
    std::vector<glm::ivec3> dirtyCells_;
    std::vector<int> dirtyChunks_;
    float planesTranslation_ = 0.0f;
};

}  // namespace game
