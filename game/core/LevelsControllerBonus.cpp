// The bonus objects of the bonus floors: each asks for its scene on the overlay, and the scene's
// answer comes back here, where the reward is paid and the building goes on.
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/FloorSettings.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
constexpr double GOLDEN_CHEST_REWARDS = 5;
}  // namespace

bool LevelsController::IsOddShow() {
    if (levelsCount <= 10) return false;
    const double now = engine::Time::GameTime();
    if (isOddShow) {
        if (now - lastOddTime <= ODD_FLOOR_TIME_GAP) return true;
        isOddShow = false;
        lastOddTime = now;
        return false;
    }
    const ResourcesController* data = Controller::resources;
    if (!data || data->oddFloors.empty()) return false;
    if (levelsCount - lastCake <= NEXT_ODD_FLOOR_AFTER_FLOORS_COUNT || now - lastOddTime <= ODD_FLOOR_TIME_GAP) return false;
    isOddShow = true;
    lastOddTime = now;
    lastCake = levelsCount;
    nextOddFloor = data->oddFloors[static_cast<size_t>(random.Range(0, static_cast<int>(data->oddFloors.size())))];
    return true;
}

bool LevelsController::IsBonusChest() {
    const bool drawn = chestRandom.Range(0, 20) == 0;
    return std::exchange(smallChestPromised, false) || drawn;
}

double LevelsController::GetNpcOrChestBonusPoints() const {
    return current ? current->MoneyPerFloor() * levelsMultiplier * 0.1 : 0.0;
}

void LevelsController::PauseForBonus() {
    if (!Controller::mesh) return;
    Controller::mesh->Pause();
    waitingForBonus = true;
}

void LevelsController::ResumeAfterBonus() {
    if (!waitingForBonus) return;
    waitingForBonus = false;
    if (Controller::mesh) Controller::mesh->Resume();
}

std::shared_ptr<const CharacterInfo> LevelsController::BonusCharacter(bool remember) {
    if (lastBonusFloorCharacter) return lastBonusFloorCharacter;
    Sequence* sequence = Controller::sequence;
    // The floor being built, or the one just finished when the next has not started yet.
    const size_t needed = sequence && sequence->index == 0 ? 2 : 1;
    std::shared_ptr<FloorSettings> last =
        sequence && sequence->floorsHistory.size() >= needed ? sequence->GetLastFloorSettings() : nullptr;
    std::optional<BonusFloorCharacter> next = last ? GetNextCharacter(&last->layoutName) : GetNextCharacter();
    if (!next) return nullptr;
    lastBonusFloorCharacter = next->info;
    if (remember) previousBonusCharacters.insert(next->info->name);
    return lastBonusFloorCharacter;
}

void LevelsController::ShowBonus(engine::GameObject& o, const std::string& name) {
    TutorialController* tutor = Controller::tutorial;
    if (name == "golden_chest") {
        const double reward = GOLDEN_CHEST_REWARDS * GetBonusReward();
        auto confirm = [this, reward] { AddReward(reward); };
        auto end = [this] {
            previousBonusCharacters.clear();
            ResumeAfterBonus();
        };
        if (!tutor) {
            end();
            return;
        }
        tutor->ShowChestBonus(&o, name, confirm, end, Extensions::ToKMB(reward), false);
        return;
    }
    if (name != "cat_cage" && name != "npc") {
        // Not a scene's object: the building must not wait for a scene that never comes.
        ResumeAfterBonus();
        return;
    }
    std::shared_ptr<const CharacterInfo> character = BonusCharacter(true);
    if (!character || !tutor) {
        // Every character of this floor was handed out already: the floor is built without its scene.
        engine::Log::Info("Bonus floor: no character to offer for '{}'; building goes on", name);
        ResumeAfterBonus();
        return;
    }
    auto end = [this, character](bool taken) {
        if (taken) UpgradeCharacter(character);
        ResumeAfterBonus();
    };
    const int level = OwnedLevel(character->name);
    if (name == "cat_cage") {
        tutor->ShowCatBonus(&o, character, level, end);
    } else {
        tutor->ShowDuckgirlBonus(&o, character, level, end);
    }
}

void LevelsController::ShowBonus(std::vector<engine::GameObject*>& frames, const BlockInfo& info,
                                 engine::GameObject& anchor) {
    // The portal takes the frames that have landed when its anchor settles (at most twelve), so it
    // never waits for frames that are not coming; the list starts afresh for the next floor.
    std::vector<engine::GameObject*> landed = frames;
    frames.clear();
    std::shared_ptr<const CharacterInfo> character = BonusCharacter(false);
    TutorialController* tutor = Controller::tutorial;
    if (!character || !tutor) {
        engine::Log::Info("Bonus floor: no character to offer for the portal; building goes on");
        ResumeAfterBonus();
        return;
    }
    auto end = [this](bool taken) {
        if (taken && lastBonusFloorCharacter) UpgradeCharacter(lastBonusFloorCharacter);
        ResumeAfterBonus();
    };
    tutor->ShowEndPortal(std::move(landed), info, &anchor, character, OwnedLevel(character->name), end);
}

}  // namespace game
