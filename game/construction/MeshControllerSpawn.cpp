/*
 * Puts blocks into the world in three ways: falling into place, set down at once, or thrown off
 * the building. Plain cubes and blocks with their own mesh come from two separate pools, while
 * characters come from the NPC controller. A block set down at once gets an object only if it is
 * turned; otherwise its cell is marked for the chunk mesh. Pooled objects keep their last look, so
 * they are given mesh, material and pose on each use, and they must be activated before the pool
 * is asked again.
 */
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/construction/BlockPlacement.h"
#include "game/construction/BlockStream.h"
#include "game/construction/BlockWorldHost.h"
#include "game/construction/CubeMesh.h"
#include "game/construction/MeshController.h"
#include "game/construction/PaintingCreator.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/Npc.h"
#include "game/scene/NpcController.h"

namespace game {

namespace {
bool HasFlag(const BlockInfo& info, int flag) { return (info.mask & flag) != 0; }

// A null material leaves the old one on the renderer.
void Paint(engine::GameObject& object, const std::shared_ptr<engine::Material>& material) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>(); renderer && material) renderer->SetMaterial(material);
}

// Resets the scale as well, since a reused object may still carry one from its last use.
void Put(engine::GameObject& object, const BlockPose& pose) {
    auto& transform = object.GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    transform.SetLocalScale(glm::vec3(1.0f));
}
}  // namespace

// Takes the info by value because the level, the mesh and the yUp flag are filled in on the way.
// The flags are handled before anything is spawned, with the first-block notice ahead of the
// reading of the level count.
void MeshController::CreateBlock(BlockInfo info, float timeOffset) {
    if (!info.block) return;
    if (HasFlag(info, BlockOrderMask::FIRST) && levels) levels->FirstBlockOfTheFloor();
    if (HasFlag(info, BlockOrderMask::FIRST_OF_THE_FLOOR) && levels) info.level = levels->LevelsCount();
    if (HasFlag(info, BlockOrderMask::LAST_OF_THE_FLOOR) && cameraSmooth && sequence) {
        cameraSmooth->SetAxis(sequence->CurrentCenter(), sequence->CurrentSize());
    }
    if (HasFlag(info, BlockOrderMask::LAST) && levels) levels->CreateLastBlockOfTheFloor(info.level);
    bool character = info.block->type == BlockModelType::NPC;
    bool chest = IsChestObject(info);
    // The spawn functions take the info by reference and may store the new object in info.mesh, so
    // the copy into bounce.type has to come after this.
    Bounce& bounce = chest ? SpawnChest(info) : SpawnObject(info);
    info.yUp = info.parameters.ys == -1;
    // Type and listener are set before Fall, so the landing is reported for this block and not for
    // the object's previous one.
    bounce.type = info;
    bounce.listener = this;
    bounce.GetGameObject().SetActive(true);
    // Characters start their fall at once; blocks carry how late their step was.
    bounce.Fall(false, character ? 0.0f : timeOffset, true);
    // The camera follows ordinary blocks across the floor at height 0; characters and chests do
    // not pull it.
    if (!character && !chest && cameraSmooth) cameraSmooth->SetTarget(glm::vec3(info.parameters.x, 0.0f, info.parameters.z));
}

// Picks the object for a falling block: a character, an own-mesh object for turned blocks, or a
// plain cube. The result may still be inactive; CreateBlock activates it and starts the fall.
Bounce& MeshController::SpawnObject(BlockInfo& info) {
    if (info.block->type == BlockModelType::NPC) {
        // The walking figure drops in itself; without a character controller the block's own
        // mesh stands in for it and pays its share through the same touch-down.
        if (Npc* npc = MakeCharacter(info, info.parameters.y + info.offset)) {
            // A character's object may come without a Bounce, and the fall needs one, so it is
            // added on first need.
            Bounce* drop = npc->GetGameObject().GetComponent<Bounce>();
            if (!drop) drop = npc->GetGameObject().AddComponent<Bounce>();
            info.mesh = &npc->GetGameObject();
            return *drop;
        }
        return SpawnOwnMesh(info);
    }
    if (BlockPlacement::IsTurned(info)) return SpawnOwnMesh(info);
    Bounce& bounce = PlainCube(info.block, MaterialOf(*info.block, false, main));
    Put(bounce.GetGameObject(), BlockPlacement::Place(info, info.parameters.y + info.offset));
    return bounce;
}

// Returns null when there is no NPC controller, and each caller handles that. The row already
// includes the block's offset.
Npc* MeshController::MakeCharacter(const BlockInfo& info, int row) {
    if (!npcs) return nullptr;
    const BlockType& cell = info.parameters;
    // A bonus block's character is the duck girl of the duck floor.
    const std::string skin = HasFlag(info, BlockOrderMask::BONUS) ? "duckgirl" : "";
    Npc* npc = npcs->GenerateNpcInRandomPlaceWithTarget(cell.x, row, cell.z, info.name, skin);
    npc->level = levels ? levels->LevelsCount() : 0;
    // The character keeps a callback into this controller, so the controller must outlive it.
    npc->GetAsDoor = [this](int x, int y, int z) { return GetAsDoor(x, y, z); };
    return npc;
}

Bounce& MeshController::SpawnOwnMesh(BlockInfo& info) {
    Bounce& bounce = OwnMeshObject(info.block);
    engine::GameObject& object = bounce.GetGameObject();
    Put(object, BlockPlacement::Place(info, info.parameters.y + info.offset));
    // The last argument is false for a falling door and true for one set down at once.
    if (info.block->type == BlockModelType::DOOR) MakeDoor(object, info.parameters, false);
    const std::optional<std::string>& item = info.parameters.i;
    if (item && !item->empty()) {
        object.SetActive(true);  // taken, so the pool cannot hand it out again for the item
        SpawnItem(info, object);
    }
    // Remembered so that DrawFallingBlock can later throw this same object instead of taking
    // another from a pool.
    info.mesh = &object;
    return bounce;
}

// Spawns the item a block carries, in the holder's exact pose. The caller must have checked that
// the item name is present, as it is read here without a test.
void MeshController::SpawnItem(const BlockInfo& info, const engine::GameObject& holder) {
    const std::string& name = *info.parameters.i;
    std::shared_ptr<MeshBlock> kind;
    if (Controller::resources) {
        auto found = Controller::resources->blocks.find(name);
        if (found != Controller::resources->blocks.end()) kind = found->second;
    }
    // An unknown name, or no resources at all, costs just the item; the holder block stays.
    if (!kind) {
        engine::Log::Warning("Block '{}' at ({}, {}, {}) names item '{}', which is no block kind; the item is left out",
                             info.name, info.parameters.x, info.parameters.y, info.parameters.z, name);
        return;
    }
    Bounce& item = OwnMeshObject(kind);
    const auto& from = holder.GetTransform();
    Put(item.GetGameObject(), BlockPose{from.Position(), from.Rotation()});
    // The pooled object shows the item now, not whatever block it carried last.
    item.type = BlockInfo(kind, info.parameters, name, info.yUp);
    item.type.offset = info.offset;
    item.listener = this;
    item.GetGameObject().SetActive(true);
    item.Fall(false, 0.0f, false);  // decoration: it reports nothing
}

Bounce& MeshController::PlainCube(const std::shared_ptr<MeshBlock>& kind,
                                  const std::shared_ptr<engine::Material>& material) {
    Bounce* bounce = pool_->GetCubeFromPool();
    if (auto* cubeMesh = bounce->GetGameObject().GetComponent<CubeMesh>()) cubeMesh->SetType(kind);
    Paint(bounce->GetGameObject(), material);
    return *bounce;
}

// Dresses a pooled object as the given kind and returns it without activating it, so the caller
// must do that before the next request to this pool.
Bounce& MeshController::OwnMeshObject(const std::shared_ptr<MeshBlock>& kind) {
    Bounce* bounce = customPool_->GetCubeFromPool();
    auto* renderer = bounce->GetGameObject().GetComponent<engine::MeshRenderer>();
    if (renderer && kind->mesh) renderer->mesh = CubeMesh::MeshOfKind(*kind);
    Paint(bounce->GetGameObject(), MaterialOf(*kind, true, customBlocksMain));
    // Comes last because CreatePainting replaces both the mesh and the material set above.
    if (kind->type == BlockModelType::PAINTING && paintingCreator) paintingCreator->CreatePainting(bounce->GetGameObject());
    return *bounce;
}

// Returns a reference to a member or to the solid argument, so that argument must outlive the
// result; callers pass members. A door is see-through only when asked for: with doorsSeeThrough
// false it gets the solid material unless its group is translucent.
const std::shared_ptr<engine::Material>& MeshController::MaterialOf(const MeshBlock& kind, bool doorsSeeThrough,
                                                                    const std::shared_ptr<engine::Material>& solid) const {
    bool seeThrough = kind.group == BlockGroup::TRANSLUCENT || (doorsSeeThrough && kind.type == BlockModelType::DOOR);
    return seeThrough ? translucent : solid;
}

// Places a block in its final position without a fall.
void MeshController::CreateBlockWithoutFall(BlockInfo info, bool isNpc) {
    if (!info.block) return;
    const BlockType& cell = info.parameters;
    int row = cell.y + info.offset;
    if (info.block->type == BlockModelType::NPC) {
        // Floors placed at once bring their characters only when asked (isNpc); they walk at once.
        if (!isNpc) return;
        if (Npc* npc = MakeCharacter(info, row)) npc->GetGameObject().SetActive(true);
        return;
    }
    if (!BlockPlacement::IsTurned(info)) {
        MarkCell(cell.x, row, cell.z);  // the chunk mesh draws it
        return;
    }
    Bounce& bounce = OwnMeshObject(info.block);
    engine::GameObject& object = bounce.GetGameObject();
    Put(object, BlockPlacement::Place(info, row));
    // Activated before SpawnItem, which takes from the same pool and could otherwise receive this
    // very object.
    object.SetActive(true);
    if (info.block->type == BlockModelType::DOOR) MakeDoor(object, cell, true);
    const std::optional<std::string>& item = cell.i;
    if (item && !item->empty()) {
        SpawnItem(info, object);
    }
}

// Throws a block off the building. Characters are left out.
void MeshController::DrawFallingBlock(const BlockInfo& info, int row) {
    if (!info.block || info.block->type == BlockModelType::NPC) return;
    // A block of type BLOCK takes a pooled object; other types reuse their own if they have one.
    engine::GameObject* object = info.block->type != BlockModelType::BLOCK ? info.mesh : nullptr;
    bool fromPool = object == nullptr;
    if (fromPool) {
        // Knocked-off cubes share the own-mesh blocks' material.
        object = &(info.block->mesh ? OwnMeshObject(info.block)
                                    : PlainCube(info.block, MaterialOf(*info.block, true, customBlocksMain)))
                      .GetGameObject();
    }
    const BlockType& cell = info.parameters;
    glm::vec3 position(cell.x, row, cell.z);
    object->GetTransform().SetPosition(position);
    // Outward from the floor's centre; a block standing right on the centre has no outward
    // direction and is thrown straight up instead of along a NaN.
    glm::vec3 center = sequence ? glm::vec3(sequence->CurrentCenter()) : position;
    // Only the horizontal direction counts. Without a sequence the centre is the block's own
    // position, so the direction is zero.
    glm::vec3 outward(position.x - center.x, 0.0f, position.z - center.z);
    float length = glm::length(outward);
    glm::vec3 n = length > 0.0f ? outward / length : glm::vec3(0.0f);
    auto* bounce = object->GetComponent<Bounce>();
    if (!bounce) bounce = object->AddComponent<Bounce>();
    bounce->type = info;
    // A block 3 along x and 4 along z from the centre has n = (0.6, 0, 0.8), which gives the
    // target (6, -20, 8).
    bounce->target = 10.0f * glm::vec3(n.x, -2.0f, n.z);
    object->SetActive(true);
    bounce->Fall(true, 0.0f, true);
    if (fromPool) MarkCell(cell.x, row, cell.z);
}

}  // namespace game
