/*
 * Keeps a chest tappable while it is enabled and takes its glow and coin away at the right moment.
 * Update polls for a block over the chest, and OpenChest reacts to a tap; both end in
 * HideGlowAndCoin, guarded by isGlowAndCoinShow so the shrink starts once. Each tween is kept in a
 * member so that OnDisable can stop it.
 */
#include "game/bonuses/BonusChest.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/bonuses/ChestLid.h"
#include "game/construction/BlockStream.h"
#include "game/construction/MeshController.h"
#include "game/foundation/Controller.h"

namespace game {

void BonusChest::OnEnable() {
    if (Controller::mesh) Controller::mesh->clickable.push_back(&GetGameObject());
}

void BonusChest::OnDisable() {
    if (Controller::mesh) std::erase(Controller::mesh->clickable, &GetGameObject());
    glowTween.Kill();
    coinTween.Kill();
    lidTween.Kill();
}

void BonusChest::Update() {
    if (isGlowAndCoinShow && IsCovered()) HideGlowAndCoin();
}

// The cell of the window right above the chest's floor, under the coin, holds a block of the floor
// above. Above the window's top rows nothing is looked at.
bool BonusChest::IsCovered() const {
    const BlockStream* window = Controller::mesh ? Controller::mesh->sequence : nullptr;
    if (!window || !coin || ceilY > BlockStream::HEIGHT - 1) return false;
    const glm::vec3 at = coin->GetTransform().Position();
    // World positions round to the nearest cell: 3.4 gives 3, while -0.6 gives -1 and is rejected
    // below as outside the window.
    const int x = static_cast<int>(std::lround(at.x));
    const int z = static_cast<int>(std::lround(at.z));
    if (x < 0 || x >= BlockStream::WIDTH || z < 0 || z >= BlockStream::DEPTH) return false;
    return window->HasBlockAt(x, ceilY, z);
}

void BonusChest::OpenChest() {
    isOpened = true;
    if (isGlowAndCoinShow) HideGlowAndCoin();
    // The lid and the animator are independent: a chest with both plays both, one with neither
    // just loses its glow.
    if (openModel) lidTween = ChestLid::SwingOpen(GetGameObject(), *openModel, LID_SECONDS);
    if (engine::Animator* animator = GetGameObject().GetComponentInChildren<engine::Animator>()) {
        animator->SetTrigger("FastOpen");
    }
}

void BonusChest::HideGlowAndCoin() {
    // Cleared before the tweens start, so the next Update does not start them again.
    isGlowAndCoinShow = false;
    auto shrink = [this](engine::GameObject*& part, engine::Tween& tween) {
        if (!part) return;
        engine::GameObject* shrinking = part;
        // part and tween refer to the members themselves, so the callback clears the real coin or
        // glow pointer after destroying the object.
        tween = engine::Tween::Scale(shrinking->GetTransform(), 0.0f, HIDE_SECONDS).OnComplete([this, shrinking, &part, &tween] {
            GetScene().Destroy(shrinking);
            if (part == shrinking) part = nullptr;
            tween = {};
        });
    };
    shrink(coin, coinTween);
    shrink(glow, glowTween);
}

}  // namespace game
