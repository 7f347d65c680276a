// The doors of the floor being built: each door block gets its door behaviour, settled doors are
// kept in a grid by cell for the characters, door sounds are spaced out, and when the floor ends
// its doors stay as they stand while the grid empties for the next floor.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/construction/MeshController.h"
#include "game/scene/Door.h"

namespace game {

Door* MeshController::GetAsDoor(int x, int /*y*/, int z) const {
    if (x < 0 || x >= width || z < 0 || z >= depth || doors_.empty()) return nullptr;
    return doors_[static_cast<size_t>(x * depth + z)];
}

void MeshController::PlayDoorClip(DoorSound doorSound) {
    if (lastDoorTime >= 0.0f) return;
    lastDoorTime = SoundController::SoundRandom().Range(0.5f, 2.0f);
    if (sound) sound->Play(doorSound);
}

void MeshController::MakeDoor(engine::GameObject& object, const BlockType& cell, bool inGrid) {
    Door* door = object.GetComponent<Door>();
    if (!door) door = object.AddComponent<Door>();
    door->playClip = [this](DoorSound clip) { PlayDoorClip(clip); };
    floorDoors_.push_back(&object);
    if (inGrid) SetDoor(cell, door);
}

void MeshController::SetDoor(const BlockType& cell, Door* door) {
    if (cell.x < 0 || cell.x >= width || cell.z < 0 || cell.z >= depth) return;
    if (doors_.empty()) doors_.assign(static_cast<size_t>(width * depth), nullptr);
    doors_[static_cast<size_t>(cell.x * depth + cell.z)] = door;
}

void MeshController::ReleaseDoors() {
    for (engine::GameObject* object : floorDoors_) {
        if (Door* door = object->GetComponent<Door>()) object->RemoveComponent(door);
    }
    floorDoors_.clear();
    doors_.assign(doors_.size(), nullptr);
}

}  // namespace game
