/*
 * Sets up the block world's templates and pools and decides when the next blocks are released.
 * Awake fills in missing templates and builds the pools from them, and Start stocks the pools. In
 * automatic mode Update turns elapsed time into steps, and EmitStep takes blocks from the sequence
 * and passes them to CreateBlock. SetInput switches between the idle and hold rates, while taps
 * call EmitStep through GenerateBlockPerTap. The pace has two independent parts: blocksSpeed sets
 * the steps per second and blocksPerClick the blocks in a step.
 */
#include "game/construction/MeshController.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/construction/CubeMesh.h"
#include "game/construction/PaintingCreator.h"
#include "game/construction/BlockStream.h"
#include "game/construction/BlockWorldHost.h"
#include "game/foundation/Controller.h"
#include "game/scene/AmbientMusic.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/LightController.h"
#include "game/scene/SmokePuff.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
// The stock Start makes in advance for four of the five pools; resource pickups get none.
constexpr int FALLING_CUBES = 40;
constexpr int CUSTOM_BLOCKS = 40;
constexpr int COINS = 20;
constexpr int SMOKE_PUFFS = 40;
}  // namespace

void MeshController::Awake() {
    Controller::mesh = this;
    const engine::LayerTable& layers = engine::LayerTable::Main();
    DefaultLayer = layers.NameToLayer("Default");
    BonusNpcLayer = layers.NameToLayer("BonusNpc");
    DroneLayer = layers.NameToLayer("Drone");
    BonusChestLayer = layers.NameToLayer("BonusChest");
    if (!cameraSmooth) {
        // This local main is the camera and hides the material member of the same name.
        if (engine::Camera* main = engine::Camera::Main()) {
            cameraSmooth = main->GetGameObject().GetComponent<CameraForwardSmooth>();
        }
    }
    if (!paintingCreator) paintingCreator = GetComponent<PaintingCreator>();
    // The pools below dereference the template pointers, so missing templates have to be made
    // first.
    MakeMissingTemplates();
    MakeSceneryMaterials();
    pool_ = std::make_unique<Pool<Bounce>>(*cube);
    customPool_ = std::make_unique<Pool<Bounce>>(*customCube);
    coinPool_ = std::make_unique<Pool<Coin>>(*coin);
    resourcePool_ = std::make_unique<Pool<Pickup>>(*resourcePickup);
    smokePool_ = std::make_unique<Pool<engine::GameObject>>(*smokePuff);
}

void MeshController::MakeMissingTemplates() {
    engine::Scene& scene = GetScene();
    // Components are added through the local pointer because the member points to a const object.
    // A template set by the scene is left alone.
    if (!cube) {
        engine::GameObject* made = scene.CreateTemplate("Cube");
        made->AddComponent<Bounce>();
        made->AddComponent<engine::MeshRenderer>();
        made->AddComponent<CubeMesh>();
        cube = made;
    }
    if (!customCube) {
        engine::GameObject* made = scene.CreateTemplate("CustomCube");
        made->AddComponent<Bounce>();
        made->AddComponent<engine::MeshRenderer>();
        customCube = made;
    }
    if (!coin) {
        engine::GameObject* made = scene.CreateTemplate("Coin");
        made->AddComponent<Coin>();
        coin = made;
    }
    if (!resourcePickup) {
        engine::GameObject* made = scene.CreateTemplate("Resource");
        made->AddComponent<Pickup>();
        resourcePickup = made;
    }
    // Bare stand-ins of the small chest's glow and coin; the game's scene sets their models.
    if (!chestGlow) chestGlow = scene.CreateTemplate("ChestGlow");
    if (!chestCoin) chestCoin = scene.CreateTemplate("ChestCoin");
    if (!smokePuff) {
        engine::GameObject* made = scene.CreateTemplate("Smoke");
        made->AddComponent<SmokePuff>();
        smokePuff = made;
    }
}

void MeshController::Start() {
    if (!ui) ui = Controller::ui;
    // The pace starts from its base values; boosts count once UpdateSpeed is called.
    blocksPerClick = blocksPerClickPermanent;
    blocksSpeed = idleSpeed;
    pool_->PrepopulateBlockPool(FALLING_CUBES);
    customPool_->PrepopulateBlockPool(CUSTOM_BLOCKS);
    coinPool_->PrepopulateBlockPool(COINS);
    smokePool_->PrepopulateBlockPool(SMOKE_PUFFS);
    MakeIslandMaterials();
}

void MeshController::Update() {
    float dt = engine::Time::DeltaTime();
    // Counted down before the early return, so the door cool-down also runs during a pause and
    // outside automatic mode.
    lastDoorTime -= dt;
    if (mode != GameMode::AUTO || isPaused || !sequence) return;
    bool hasNext = sequence->HasNext();
    timeFromLastGen += dt;
    // A speed of 5 gives a period of 0.2 s. Recomputing it here lets a changed speed count at
    // once.
    timeToNextGen = 1.0f / static_cast<float>(blocksSpeed);
    // The clock keeps growing while no blocks are ready. This branch drops that time; otherwise
    // the catch-up loop would emit a step for each period spent waiting.
    if (hasNext && !lastHasNext) {
        // Blocks have just become available: the first step comes at once.
        timeFromLastGen = 0.0f;
        EmitStep(blocksPerClick, 0.0f);
    } else if (timeFromLastGen >= timeToNextGen) {
        if (hasNext) {
            // Catch-up: one step per whole period passed, each carrying how late it is, so blocks
            // of one long frame are spread along the fall as if emitted on time.
            while (mode == GameMode::AUTO && timeFromLastGen - timeToNextGen > 0.0f) {
                // With a period of 0.2 s and 0.5 s on the clock, two steps carry 0.3 and 0.1, and
                // 0.1 s stays for the next frame.
                timeFromLastGen -= timeToNextGen;
                EmitStep(blocksPerClick, timeFromLastGen);
            }
        } else {
            // The clock is not reset here, so once a period has passed the sequence is asked again
            // each frame until it has blocks.
            sequence->CheckForNextPreparation();
        }
    }
    // hasNext was read before the steps, so a sequence emptied in this frame is noticed in the
    // next one.
    lastHasNext = hasNext;
}

void MeshController::EmitStep(int count, float fallOffset) {
    // A step ends where the mode changes under it: a tap challenge that starts at a floor's first
    // block leaves the rest of the floor to the taps.
    GameMode stepMode = mode;
    for (int i = 0; i < count && !isPaused && mode == stepMode; ++i) {
        // When the sequence runs dry the rest of the step is dropped, even if the preparation
        // brings new blocks. Callers have already checked that sequence is set.
        if (!sequence->HasNext()) {
            sequence->CheckForNextPreparation();
            return;
        }
        CreateBlock(sequence->GetNextWith(), fallOffset);
    }
}

void MeshController::GenerateBlockPerTap(int count) {
    // Restarts the clock, so in automatic mode the next timed step is a full period away.
    timeFromLastGen = 0.0f;
    if (sequence) EmitStep(count, 0.0f);
}

void MeshController::SetInput(bool isPressing, bool isUserInputControl) {
    if (mode != GameMode::AUTO || !sequence || !levels || levels->IsScrollMode()) return;
    bool hasNext = sequence->HasNext();
    bool pressed = isPressing || levels->IsHoldManagerOn();
    if (!isHold && pressed && hasNext) {
        StartHold();
    } else if (isHold && pressed && hasNext) {
        // While the hold goes on, the countdown stays at its first delay, ready for the moment the
        // blocks run out.
        holdTime = maxHoldTime;
        return;
    } else if (isHold) {
        // Reached when the press ends or the blocks run out. In the second case a press that
        // continues starts a new hold as soon as blocks are ready.
        StopHold();
    }
    CountHoldWithNothingToBuild(pressed, hasNext, isUserInputControl);
}

void MeshController::StartHold() {
    isHold = true;
    blocksSpeed = holdSpeed;
    if (ui) ui->HoldOn();
    if (ambientMusic) ambientMusic->HoldOn();
    if (light) light->HoldOn();
    // The first step comes at once, so a press shows an effect immediately; at the default hold
    // speed the next follows after 1 / 20 = 0.05 s.
    EmitStep(blocksPerClick, 0.0f);
    timeFromLastGen = 0.0f;
    timeToNextGen = 1.0f / static_cast<float>(blocksSpeed);
}

void MeshController::StopHold() {
    isHold = false;
    blocksSpeed = idleSpeed;
    if (ui) ui->HoldOff();
    if (light) light->HoldOff();
    if (ambientMusic) ambientMusic->HoldOff();
}

void MeshController::CountHoldWithNothingToBuild(bool pressed, bool hasNext, bool isUserInputControl) {
    if (!pressed || hasNext || isUserInputControl) {
        holdTime = maxHoldTime;
        return;
    }
    holdTime -= engine::Time::DeltaTime();
    // With the default delays the first report comes after about 0.1 s and later ones about every
    // 0.5 s, as long as the press lasts and nothing can be built.
    if (holdTime < 0.0f) {
        holdTime = nextHoldTime;
        levels->IsHoldButNothingToBuild();
    }
}

void MeshController::UpdateSpeed() {
    // The boosts multiply: with both on, a base of 1 gives 8 blocks per step. Starting from the
    // permanent value keeps repeated calls from compounding, and a new permanent value has no
    // effect before this runs.
    int boost = 1;
    if (levels && levels->IsSpeedBoostOn()) boost *= 4;
    if (levels && levels->IsDoubleSpeedOn()) boost *= 2;
    blocksPerClick = blocksPerClickPermanent * boost;
}

void MeshController::SetHoldSpeed(int speed) {
    holdSpeed = speed;
    // Outside a hold the new value just waits for StartHold, so the idle pace is not disturbed.
    if (isHold) blocksSpeed = speed;
}

int MeshController::CurrentFloorHeight() const { return sequence ? sequence->CurrentSize().y : 0; }

}  // namespace game
