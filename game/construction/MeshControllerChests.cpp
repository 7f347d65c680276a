// The chests that stand in the building as objects of their own: the golden chest of a bonus floor
// and the small bonus chests, made now and then of ordinary chest blocks, that glow until they
// are opened or covered and pay ten coins when tapped.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/bonuses/BonusChest.h"
#include "game/bonuses/Chest.h"
#include "game/construction/BlockPlacement.h"
#include "game/construction/BlockStream.h"
#include "game/construction/BlockWorldHost.h"
#include "game/construction/CubeMesh.h"
#include "game/construction/MeshController.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/scene/Bounce.h"
#include "game/scene/SoundController.h"
#include "game/services/Analytics.h"

namespace game {

namespace {
constexpr const char* GOLDEN_CHEST = "golden_chest";
bool IsBonusBlock(const BlockInfo& info) { return (info.mask & BlockOrderMask::BONUS) != 0; }
}  // namespace

bool MeshController::IsChestObject(const BlockInfo& info) const {
    if (info.block->type != BlockModelType::CHEST) return false;
    if (levels && levels->IsBonusChest()) return true;
    return IsBonusBlock(info) && info.name == GOLDEN_CHEST;
}

// Not a pooled object: the chest stays with its floor (or its scene) until it is destroyed.
Bounce& MeshController::SpawnChest(BlockInfo& info) {
    engine::GameObject* chest = GetScene().CreateObject(info.name);
    const BlockPose pose = BlockPlacement::Place(info, info.parameters.y + info.offset);
    chest->GetTransform().SetPosition(pose.position);
    chest->GetTransform().SetRotation(pose.rotation);
    if (info.block->mesh) chest->AddComponent<engine::MeshRenderer>(CubeMesh::MeshOfKind(*info.block), customBlocksMain);
    Bounce* bounce = chest->AddComponent<Bounce>();
    info.mesh = chest;
    if (IsBonusBlock(info)) {
        chest->AddComponent<Chest>();
        return *bounce;
    }
    chest->SetLayer(BonusNpcLayer);
    engine::GameObject* coinCopy = GetScene().Instantiate(*chestCoin, chest);
    coinCopy->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    engine::GameObject* glowCopy = GetScene().Instantiate(*chestGlow, chest);
    glowCopy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    info.mask |= BlockOrderMask::BONUS_CHEST;
    auto* small = chest->AddComponent<BonusChest>();
    small->glow = glowCopy;
    small->coin = coinCopy;
    small->ceilY = sequence ? sequence->CurrentSize().y : 0;
    if (auto open = openChests.find(info.name); open != openChests.end()) small->openModel = open->second;
    return *bounce;
}

bool MeshController::TapSmallChest(engine::GameObject& object) {
    auto* chest = object.GetComponent<BonusChest>();
    if (!chest || chest->isOpened) return false;
    // The coins leave from the hovering coin while it is there, from the chest once it is gone.
    const glm::vec3 from = chest->coin ? chest->coin->GetTransform().Position() : object.GetTransform().Position();
    chest->OpenChest();
    PullNpcOrChestCoins(from);
    if (sound) sound->PlayChestOpen();
    Analytics::BonusChestClicked();
    return true;
}

}  // namespace game
