#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/construction/BlockStream.h"
#include "game/construction/BlockWorldHost.h"
#include "game/construction/MeshController.h"
#include "game/foundation/BlockOrderMask.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/Bounce.h"
#include "game/scene/CameraForwardSmooth.h"

namespace game {

namespace {
// A mirror flag of 0 counts as 1.
bool Mirrored(int flag) { return flag == -1; }

float YawOfSymmetry(const BlockType& cell, int symmetry) {
    float d = static_cast<float>(cell.d);
    bool x = Mirrored(cell.xs), z = Mirrored(cell.zs), y = Mirrored(cell.ys);
    if (symmetry == 2) {
        float turn = (x && z) ? 180.0f : x ? 90.0f : z ? -90.0f : 0.0f;
        return d + turn + (y ? 90.0f : 0.0f);
    }
    if (symmetry == 1) return x ? d + 180.0f : d;
    return d;
}

bool HasFlag(const BlockInfo& info, int flag) { return (info.mask & flag) != 0; }
}  // namespace

glm::vec3 MeshController::OwnMeshEuler(const BlockInfo& info) {
    int symmetry = info.block ? info.block->symmetry : 0;
    float pitch = Mirrored(info.parameters.ys) ? 180.0f : 0.0f;
    return glm::vec3(pitch, YawOfSymmetry(info.parameters, symmetry), 0.0f);
}

void MeshController::CreateBlock(BlockInfo info, float timeOffset) {
    if (!info.block) return;
    if (HasFlag(info, BlockOrderMask::FIRST) && levels) levels->FirstBlockOfTheFloor();
    if (HasFlag(info, BlockOrderMask::FIRST_OF_THE_FLOOR) && levels) info.level = levels->LevelsCount();
    if (HasFlag(info, BlockOrderMask::LAST_OF_THE_FLOOR) && cameraSmooth && sequence) {
        cameraSmooth->SetAxis(sequence->CurrentCenter(), sequence->CurrentSize());
    }
    const BlockType& cell = info.parameters;
    glm::vec3 position(cell.x, cell.y + info.offset, cell.z);
    if (HasFlag(info, BlockOrderMask::LAST) && levels) levels->CreateLastBlockOfTheFloor(info.level);
    bool character = info.block->type == BlockModelType::NPC;
    engine::GameObject* object = SpawnObject(info, position);
    info.yUp = Mirrored(cell.ys);
    auto* bounce = object->GetComponent<Bounce>();
    if (!bounce) bounce = object->AddComponent<Bounce>();
    bounce->type = info;
    bounce->listener = this;
    object->SetActive(true);
    // Characters start their fall at once; blocks carry how late their step was.
    bounce->Fall(false, character ? 0.0f : timeOffset, true);
    if (!character && cameraSmooth) cameraSmooth->SetTarget(glm::vec3(cell.x, 0.0f, cell.z));
}

engine::GameObject* MeshController::SpawnObject(BlockInfo& info, glm::vec3& position) {
    const MeshBlock& kind = *info.block;
    // A character drops in as its block's own-mesh stand-in until the character controller places
    // the walking figure; it pays its share through the same touch-down.
    if (kind.mesh || kind.type == BlockModelType::PAINTING || kind.type == BlockModelType::NPC) {
        return SpawnOwnMesh(info, position);
    }
    engine::GameObject* object = pool_->Get();
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ShowKind(*object, kind);
    return object;
}

engine::GameObject* MeshController::SpawnOwnMesh(BlockInfo& info, glm::vec3& position) {
    const BlockType& cell = info.parameters;
    if (Mirrored(cell.ys)) position.y += 1.0f;
    engine::GameObject* object = customPool_->Get();
    ShowKind(*object, *info.block);
    auto& transform = object->GetTransform();
    glm::vec3 euler = OwnMeshEuler(info);
    transform.SetPosition(position);
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetEulerAngles(euler);
    if (cell.i && !cell.i->empty()) {
        object->SetActive(true);  // taken, so the pool cannot hand it out again for the item
        SpawnItem(info, position, euler);
    }
    if (info.block->type == BlockModelType::DOOR) {
        transform.Translate(glm::vec3(doorOffset, 0.0f, doorOffset));
    }
    info.mesh = object;
    return object;
}

void MeshController::SpawnItem(const BlockInfo& info, const glm::vec3& position, const glm::vec3& euler) {
    const std::string& name = *info.parameters.i;
    std::shared_ptr<MeshBlock> kind;
    if (Controller::resources) {
        auto found = Controller::resources->blocks.find(name);
        if (found != Controller::resources->blocks.end()) kind = found->second;
    }
    if (!kind) {
        engine::Log::Warning("Block '{}' at ({}, {}, {}) names item '{}', which is no block kind; the item is left out",
                             info.name, info.parameters.x, info.parameters.y, info.parameters.z, name);
        return;
    }
    engine::GameObject* item = customPool_->Get();
    ShowKind(*item, *kind);
    item->GetTransform().SetPosition(position);
    item->GetTransform().SetEulerAngles(euler);
    item->GetTransform().SetLocalScale(glm::vec3(1.0f));
    auto* bounce = item->GetComponent<Bounce>();
    if (!bounce) bounce = item->AddComponent<Bounce>();
    bounce->listener = this;
    item->SetActive(true);
    bounce->Fall(false, 0.0f, false);  // decoration: it reports nothing
}

void MeshController::ShowKind(engine::GameObject& object, const MeshBlock& kind) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (!renderer || !kind.mesh) return;
    std::shared_ptr<engine::Mesh>& mesh = meshes_[kind.mesh.get()];
    if (!mesh) mesh = std::make_shared<engine::Mesh>(*kind.mesh);
    renderer->mesh = mesh;
}

void MeshController::DrawFallingBlock(const BlockInfo& info, int row) {
    if (!info.block || info.block->type == BlockModelType::NPC) return;
    engine::GameObject* object = info.block->type != BlockModelType::BLOCK ? info.mesh : nullptr;
    bool fromPool = object == nullptr;
    if (fromPool) {
        object = info.block->mesh ? customPool_->Get() : pool_->Get();
        ShowKind(*object, *info.block);
    }
    const BlockType& cell = info.parameters;
    glm::vec3 position(cell.x, row, cell.z);
    object->GetTransform().SetPosition(position);
    // Outward from the floor's centre; a block standing right on the centre has no outward
    // direction and is thrown straight up instead of along a NaN.
    glm::vec3 center = sequence ? glm::vec3(sequence->CurrentCenter()) : position;
    glm::vec3 outward(position.x - center.x, 0.0f, position.z - center.z);
    float length = glm::length(outward);
    glm::vec3 n = length > 0.0f ? outward / length : glm::vec3(0.0f);
    auto* bounce = object->GetComponent<Bounce>();
    if (!bounce) bounce = object->AddComponent<Bounce>();
    bounce->type = info;
    bounce->target = 10.0f * glm::vec3(n.x, -2.0f, n.z);
    object->SetActive(true);
    bounce->Fall(true, 0.0f, true);
    if (fromPool) MarkCell(cell.x, row, cell.z);
}

}  // namespace game
