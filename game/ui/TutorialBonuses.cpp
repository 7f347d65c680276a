// The overlay's entry points of the bonus scenes: each builds its scene's routine from the
// arguments at once and runs it now, or after the scenes before it.
#include "game/bonuses/CakeBonus.h"
#include "game/bonuses/CatBonus.h"
#include "game/bonuses/ChestBonus.h"
#include "game/bonuses/DroneBonus.h"
#include "game/bonuses/DuckgirlBonus.h"
#include "game/bonuses/EndPortalBonus.h"
#include "game/bonuses/HoldManagerBonus.h"
#include "game/bonuses/NewCharacterBonus.h"
#include "game/bonuses/SpeedBonus.h"
#include "game/foundation/CharacterInfo.h"
#include "game/ui/TutorialController.h"

namespace game {

// When the scene, cage or character is missing, `end(false)` is called at once, so a caller
// waiting for the outcome still gets one. An empty `end` is accepted on that path.
void TutorialController::ShowCatBonus(engine::GameObject* cage, std::shared_ptr<const CharacterInfo> catInfo,
                                      int level, std::function<void(bool)> end) {
    if (!catBonus || !cage || !catInfo) {
        if (end) end(false);
        return;
    }
    // The arguments are moved only here, past the early return, so the refusal above still had a
    // usable `end`.
    Do(catBonus->Execute(cage, std::move(catInfo), level, std::move(end)));
}

// A missing scene or chest skips `confirm` and calls `end` straight away. As `end` carries no
// result, it does not tell the caller by itself that nothing was played.
void TutorialController::ShowChestBonus(engine::GameObject* chest, std::string name, std::function<void()> confirm,
                                        std::function<void()> end, std::string sum, bool free) {
    if (!chestBonus || !chest) {
        if (end) end();
        return;
    }
    Do(chestBonus->Execute(chest, std::move(name), std::move(confirm), std::move(end), std::move(sum), free));
}

// Follows the cat scene's rule: a missing part answers false immediately.
void TutorialController::ShowDuckgirlBonus(engine::GameObject* npc, std::shared_ptr<const CharacterInfo> info,
                                           int level, std::function<void(bool)> end) {
    if (!duckgirlBonus || !npc || !info) {
        if (end) end(false);
        return;
    }
    Do(duckgirlBonus->Execute(npc, std::move(info), level, std::move(end)));
}

// There is no callback here, so a missing scene or character drops the request silently.
void TutorialController::ShowNewCharacter(std::shared_ptr<const CharacterInfo> character, int level) {
    if (newCharacterBonus && character) Do(newCharacterBonus->Execute(std::move(character), level));
}

void TutorialController::ShowEndPortal(std::vector<engine::GameObject*> frames, const BlockInfo& info,
                                       engine::GameObject* anchor, std::shared_ptr<const CharacterInfo> character,
                                       int level, std::function<void(bool)> end) {
    // This scene has the most conditions: besides its objects it needs at least one frame and a
    // main camera. They are tested at the time of the call, before the scene is handed to Do.
    if (!endPortalBonus || !anchor || !character || frames.empty() || !BaseBonus::MainCamera()) {
        if (end) end(false);
        return;
    }
    Do(endPortalBonus->Execute(std::move(frames), info, anchor, std::move(character), level, std::move(end)));
}

// The floor comes by reference and cannot be null, so only the scene is checked; without it
// `confirm` receives false.
void TutorialController::ShowOddFloorBonus(const OddFloor& floor, std::function<void(bool)> confirm) {
    if (!cakeBonus) {
        if (confirm) confirm(false);
        return;
    }
    Do(cakeBonus->Execute(floor, std::move(confirm)));
}

// As with the chest, a refusal runs `end` but not `confirm`.
void TutorialController::ShowDrone(engine::GameObject* drone, std::function<void()> confirm, std::function<void()> end,
                                   std::string sum, bool free) {
    if (!droneBonus || !drone) {
        if (end) end();
        return;
    }
    Do(droneBonus->Execute(drone, std::move(confirm), std::move(end), std::move(sum), free));
}

// Without its scene this does nothing, and `confirm` is not called, so callers must not count on
// an answer.
void TutorialController::ShowSpeed(std::function<void()> confirm) {
    if (speedBonus) Do(speedBonus->Execute(std::move(confirm), false));
}

// The same holds here: no scene means no `confirm`.
void TutorialController::ShowHoldManager(std::function<void()> confirm) {
    if (holdManagerBonus) Do(holdManagerBonus->Execute(std::move(confirm)));
}

}  // namespace game
