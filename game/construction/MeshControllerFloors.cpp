#include "engine/core/GameObject.h"
#include "game/construction/ChunkMeshHost.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"
#include "game/scene/NpcController.h"
#include "game/scene/Bounce.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/Coin.h"

namespace game {

void MeshController::EndOfTheLevel(int offset, int level) {
    ReleaseDoors();
    // The finished floor's characters leave with it; those of the floor now built move down.
    if (npcs) {
        npcs->EndOfTheFloor(level);
        npcs->ShiftDown(offset);
    }
    // The world moves down by the finished floor's rows: every block object still standing goes
    // with it, falling or settled, and those of the rows that left the window are put away (the
    // bake draws them now).
    auto down = glm::vec3(0.0f, static_cast<float>(offset), 0.0f);
    for (Pool<Bounce>* pool : {pool_.get(), customPool_.get()}) {
        for (Bounce* bounce : *pool) {
            engine::GameObject& object = bounce->GetGameObject();
            if (!object.ActiveSelf()) continue;
            if (object.GetTransform().Position().y < static_cast<float>(offset)) {
                object.SetActive(false);
            } else {
                bounce->ShiftDown(offset);
            }
        }
    }
    for (Coin* flying : *coinPool_) {
        if (!flying->GetGameObject().ActiveSelf()) continue;
        auto& transform = flying->GetTransform();
        transform.SetPosition(transform.Position() - down);
        flying->target.y -= static_cast<float>(offset);
    }
    for (engine::GameObject* smoke : *smokePool_) {
        if (smoke->ActiveSelf()) smoke->GetTransform().SetPosition(smoke->GetTransform().Position() - down);
    }
    if (cameraSmooth) cameraSmooth->ChangeY(static_cast<float>(offset));
    TranslatePlanes(static_cast<float>(offset), true);
    MoveAsteroidsDown(offset);
    ClearForNewLevel();
}

void MeshController::SetupNpcController() {
    if (!map) map = Controller::map;
    if (npcs && map && map->cur) npcs->GenerateMapAndFreeCellsByBlockSequence(*map->cur);
}

void MeshController::CreateMeshAroundStairs(int startX, int endX, int startY, int endY, int startZ, int endZ) {
    if (chunkMeshes) chunkMeshes->CreateMeshAroundStairs(startX, endX, startY, endY, startZ, endZ);
}

void MeshController::SwapChunksContentAndDrawPreviousFloor(int offset, int level) {
    if (chunkMeshes) chunkMeshes->SwapChunksContentAndDrawPreviousFloor(offset, level);
}

void MeshController::StartOuterWallsSweep() {
    if (cameraSmooth) cameraSmooth->IsRotation = true;
}

void MeshController::SetOuterWalls(float progress) {
    if (!cameraSmooth) return;
    cameraSmooth->SetOuterWalls(progress);
    // The sweep is over once the share handed out reaches or passes the whole, even if the end is
    // never reported (a walk that skipped cells counts past its planned total).
    if (progress >= 1.0f) cameraSmooth->IsRotation = false;
}

void MeshController::EndOuterWallsSweep() {
    if (cameraSmooth) cameraSmooth->IsRotation = false;
}

void MeshController::SetCameraToCenter() {
    if (cameraSmooth) cameraSmooth->SetTarget(glm::vec3(14.0f, 0.0f, 14.0f));
}

void MeshController::Clear() {
    ReleaseDoors();
    if (pool_) pool_->HideAll();
    if (customPool_) customPool_->HideAll();
    if (coinPool_) coinPool_->HideAll();
    if (resourcePool_) resourcePool_->HideAll();
    if (smokePool_) smokePool_->HideAll();
    ClearForNewLevel();
    if (npcs) npcs->Clear();
    if (chunkMeshes) chunkMeshes->Clear();
    planesTranslation_ = 0;
}

}  // namespace game
