/*
 * Keeps the chest in the mesh controller's clickable list while it is enabled, and turns a click
 * into a "golden_chest" bonus request to the level controller unless it is already consumed.
 */
#include "game/bonuses/Chest.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"

namespace game {

void Chest::OnPointerClick() {
    if (!isConsumed && Controller::levels) Controller::levels->ShowBonus(GetGameObject(), "golden_chest");
}

void Chest::OnEnable() {
    if (Controller::mesh) Controller::mesh->clickable.push_back(&GetGameObject());
}

void Chest::OnDisable() {
    if (Controller::mesh) std::erase(Controller::mesh->clickable, &GetGameObject());
}

}  // namespace game
