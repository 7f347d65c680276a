// The moments of a floor's life as the level controller sees them: counted when its first block
// is spawned, its yield shared among its character places, blocks landing, the last block spawned,
// touching down and settling; and the upgrades of floor types with the cheapest-upgrade offer.
#include <algorithm>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/LightController.h"
#include "game/scene/SoundController.h"
#include "game/services/Ad.h"
#include "game/services/Analytics.h"
#include "game/services/Leaderboards.h"
#include "game/services/PlatformsFeatures.h"
#include "game/services/Vibration.h"
#include "game/ui/UIController.h"

namespace game {

// Keeps the level's floor state around current, which MakeCurrent selects from a code.
// FirstBlockOfTheFloor takes the next code from the queue and has UpdateProfit lay out character
// places and yield shares, which IsItBonus and PullProfit then hand out one by one. Landing blocks
// raise falledBlocks towards count, and DrawnFloors sets the same pair for a redrawn building.
// Upgrades run from ClickUpgrade to ClickUpgradeApply, while min holds the cheapest candidate.
// Both current and min are dereferenced without a check, so they must be chosen before the methods
// that read them.
void LevelsController::MakeCurrent(int code) {
    if (code >= 0) {
        current = types.at(code).get();
    } else if (code == ODD_FLOOR) {
        current = oddFloor.get();
    } else {
        bonus->moneyPerBlock = GetBonusBlockMoney();
        current = bonus.get();
    }
}

// The order matters: current must be chosen before the hold speed and the yield are derived from
// it, and PlusLevel runs before levelsCount goes to the counter, the sequence and the analytics.
// With an empty queue and no usable prepared code, current stays as it was.
void LevelsController::FirstBlockOfTheFloor() {
    UIController* ui = Controller::ui;
    if (preparedCode && levels.Remove(*preparedCode)) {
        MakeCurrent(*preparedCode);
    } else if (!levels.Empty()) {
        MakeCurrent(levels.Dequeue());
    }
    preparedCode.reset();
    timeForFloor = 0;
    CalculateHoldSpeed();
    PlusLevel();
    MapGenerator* map = Controller::map;
    UpdateProfit(map && map->cur ? map->cur->npcCount : 0, current->index);
    if (ui) {
        ui->SetLevelsCounter(levelsCount);
        if (current != bonus.get()) ui->RemoveFirstFromTheQueue();
    }
    UpdateFastUpgrade();
    if (ui) ui->UpdateTypes(TypePointers(), resources, levelsMultiplier);
    count = Controller::sequence ? Controller::sequence->GetSequenceLength(levelsCount == 1) : 0;
    falledBlocks = 0;
    Analytics::SendLevelStart(levelsCount, locationName);
    CheckForTapChallenge();
}

// A negative index other than ODD_FLOOR falls back to the bonus floor. Characters claim places in
// list order until npcCount is used up; the places left over are plain, and only those get a share
// of the yield. A new call replaces the former layout and resets both cursors.
void LevelsController::UpdateProfit(int npcCount, int index) {
    MakeCurrent(index >= 0 ? index : (index == ODD_FLOOR ? ODD_FLOOR : BONUS_FLOOR));
    current->UpdateProfit();
    bool isTypeFloor = current->index >= 0;
    allNpcs.clear();
    int places = npcCount;
    for (const Character& character : characters) {
        if (places <= 0) break;
        if (isTypeFloor && !CharacterCounts(character, current->index)) continue;
        // The chance of a currency character grows with its level but stays below the factor: at
        // level 3 the share is 3 / 6 = 0.5, so a soft currency character passes about 15% of the
        // rolls and a hard currency one about 5%.
        float share = static_cast<float>(character.level) / (static_cast<float>(character.level) + 3.0f);
        if (character.info->bonus == CharacterBoost::SOFT_CURRENCY && random.Value() > share * 0.3f) continue;
        if (character.info->bonus == CharacterBoost::HARD_CURRENCY && random.Value() > share * 0.1f) continue;
        // Points into characters, so that list must not be reallocated or replaced while these
        // places are in use.
        allNpcs.push_back(&character);
        --places;
    }
    for (int i = 0; i < places; ++i) allNpcs.push_back(nullptr);
    engine::Random shuffler(random.NextUInt());
    Extensions::Shuffle(shuffler, allNpcs);
    currentNpcIndex = 0;

    // The plain places share the yield; the first (yield mod n) get one more, so the shares add up.
    double yield = isTypeFloor ? current->profit : 0;
    npcProfitsList.assign(places, 0);
    if (places > 0) {
        // A yield of 10 over 3 places gives each = 3 and extra = 1, so the shares are 4, 3 and 3.
        // A yield of 2 gives 1, 1 and 0, and PullProfit passes over the zero.
        double each = std::floor(yield / places);
        int extra = static_cast<int>(std::fmod(yield, places));
        for (int i = 0; i < places; ++i) npcProfitsList[i] = each + (i < extra ? 1 : 0);
    }
    npcIndex = 0;
    profitsIndex = index;
}

// A call uses up one share even when nothing can be shown for it, so the following places keep
// their own amounts. Calls past the last share do nothing, and neither do those on odd and bonus
// floors, whose yield is zero.
void LevelsController::PullProfit(const glm::vec3& position) {
    if (npcIndex >= static_cast<int>(npcProfitsList.size())) return;
    double share = npcProfitsList[npcIndex++];
    if (share <= 0 || profitsIndex < 0) return;
    if (!Controller::mesh) return;
    Controller::mesh->PullProfit(position, profitsIndex, [](int resource) {
        return Controller::ui ? Controller::ui->GetCounterPos(resource) : glm::vec2(0.0f);
    }, share);
}

// Null means either a plain place or that all places have been handed out; the caller cannot tell
// the two apart.
const Character* LevelsController::IsItBonus() {
    if (currentNpcIndex >= static_cast<int>(allNpcs.size())) return nullptr;
    return allNpcs[currentNpcIndex++];
}

void LevelsController::AddBlock() {
    UIController* ui = Controller::ui;
    if (falledBlocks == 0 && ui) ui->UpdateCurrentFloorProgress(current->index);
    ++falledBlocks;
    ++blocksLanded;
    if (ui) ui->FillCurrentFloorProgress(falledBlocks, count);
    Vibration::Block(Controller::mesh && Controller::mesh->isHold);
    if (locationFlow) locationFlow->AddBlock(levelsCount);
}

double LevelsController::CalculatePointsForCount(int blocks) const {
    return current->moneyPerBlock * blocks * levelsMultiplier;
}

void LevelsController::CreateLastBlockOfTheFloor(int level) {
    Analytics::SendLevelFinish(level, static_cast<int>(timeForFloor), locationName);
    // A bonus floor with bonus objects waits for its scene, which resumes the building when it ends.
    const bool hasObjects = Controller::map && Controller::map->cur && !Controller::map->cur->bonus.empty();
    if (current == bonus.get() && hasBonusScenes && hasObjects) PauseForBonus();
}

void LevelsController::EndOfTheLevel(int level) {
    floorsFinished = std::max(floorsFinished, level);
    Sequence* sequence = Controller::sequence;
    if (auto floor = sequence ? sequence->GetHistoryLevel(level - 1) : nullptr) {
        std::string tierName = Controller::resources->GetTierNameByPalette(floor->paletteName).value_or("");
        if (Controller::ui) Controller::ui->EndOfTheLevel(level, locationTiers, floor->layoutName, tierName);
        if (Controller::light) Controller::light->LightOn();
    }
    if (Controller::sound) Controller::sound->PlayFloorBuilt();
    CheckAppStoreReview();
    Vibration::FloorFinished();
    Analytics::EndOfTheLevel(level, locationName);
    Analytics::SendSystemVolume(PlatformsFeatures::GetVolume());
    Leaderboards::Report(level);
    Leaderboards::GetScores();
    CheckMilestonesAndLandmarks(level);
    if (locationFlow) locationFlow->FloorFinished(level);
}

void LevelsController::LastBlockOfTheFloor() {
    // The camera is centred only when neither the queue nor the sequence has anything left to
    // build.
    bool oddNotMushroom = current == oddFloor.get() && nextOddFloor.floor != NextFloorType::MUSHROOM;
    Sequence* sequence = Controller::sequence;
    if (oddNotMushroom && levels.Empty() && sequence && !sequence->HasNext()) {
        sequence->SetCameraToCenter();
    }
}

void LevelsController::SetBlocksCount(int blocks) {
    count = blocks;
    falledBlocks = 0;
}

// Sets up the floor's display without counting a new level, taking from the queue or rolling
// characters. An unknown negative index becomes the odd floor here, whereas UpdateProfit turns it
// into the bonus floor.
void LevelsController::DrawnFloors(int length, int index, int floorIndex) {
    MakeCurrent(floorIndex >= 0 ? floorIndex : (floorIndex == BONUS_FLOOR ? BONUS_FLOOR : ODD_FLOOR));
    UIController* ui = Controller::ui;
    if (ui) ui->SetLevelsCounter(levelsCount);
    UpdateFastUpgrade();
    if (ui) ui->UpdateTypes(TypePointers(), resources, levelsMultiplier);
    count = length;
    // With levelsCount at 7, index 4 of 10 leaves 6 floors finished, while index 0 or 10 leaves 7.
    falledBlocks = index;
    // A floor drawn in part is the one under way; every floor below it stands finished.
    floorsFinished = levelsCount - (index > 0 && index < length ? 1 : 0);
    if (ui) {
        ui->UpdateCurrentFloorProgressAndIcon(current->index);
        ui->FillCurrentFloorProgress(index, length);
    }
}

// A global boost adds a flat 100% whatever its level, a plain one 10% per level, and the
// percentages are summed before use. With a base speed of 8, one global and one level 3 boost give
// 130%, so 10.4 is cut to 10 and the result is 18.
int LevelsController::CalculateHoldSpeed() {
    int speed = current->GetHoldSpeed();
    int percent = 0;
    for (const Character& character : characters) {
        if (!CharacterCounts(character, current->index)) continue;
        if (character.info->bonus == CharacterBoost::GLOBAL_SPEED_BOOST) percent += 100;
        if (character.info->bonus == CharacterBoost::SPEED_BOOST) percent += 10 * character.level;
    }
    if (percent > 0) speed += static_cast<int>(static_cast<float>(speed * percent) / 100.0f);
    if (Controller::mesh) Controller::mesh->SetHoldSpeed(speed);
    return speed;
}

void LevelsController::ClickUpgrade(int index) { ClickUpgrade(types.at(index).get(), UpgradeSource::UPGRADES_MENU); }

void LevelsController::ClickUpgrade(TypeFloor* type, UpgradeSource source) {
    if (balance != BalanceType::OLD && !type->isOpen) {
        AddToQueueOrUnlock(type, nullptr, AddToQueueSource::FAST_UPGRADE);
        return;
    }
    type->UpdatePrice();
    if (Minus(type->price)) {
        ClickUpgradeApply(type, source);
    } else if (source == UpgradeSource::FAST && isAdInFastUpgrade) {
        Ad::PlayReward(AdPlacement::FAST_UPGRADE, [this, type, source](bool watched) {
            if (!watched) return;
            // Keeps UpdateFastUpgrade from offering another video until min can be upgraded and
            // all tutorials are done.
            isFastUpgradeAd = true;
            ClickUpgradeApply(type, source);
        });
    } else if (Controller::ui) {
        Controller::ui->ShowNotEnoughCoins();
    }
}

void LevelsController::ClickUpgradeApply(TypeFloor* type, UpgradeSource source) {
    // Asked before Pump changes the type, so the effects below match the upgrade being made.
    bool evolve = type->IsEvolve();
    type->Pump();
    UIController* ui = Controller::ui;
    if (ui) ui->UpdateTypes(TypePointers(), resources, levelsMultiplier);
    PointsChanged();
    CalculateHoldSpeed();
    if (Controller::sound) Controller::sound->PlayUpgrade(evolve);
    if (evolve) {
        if (ui) ui->Evolve(type->index, Controller::resources->GetNameOfTier(type->tier), locationTiers);
        if (Controller::light) Controller::light->EvolveLight();
        Vibration::Evolve();
    } else {
        Vibration::Upgrade();
    }
    Analytics::UpgradeFloorType(type->index, ToString(source));
}

// min survives between calls and gives way only to a strictly lower price. Starting from null with
// equal prices, the highest index wins because the scan runs downwards.
void LevelsController::CheckLastUpgrade() {
    for (int i = TYPES_COUNT - 1; i >= 0; --i) {
        TypeFloor* type = types[i].get();
        bool nextToUnlock = balance != BalanceType::OLD && !type->isOpen && i >= 1 && types[i - 1]->isOpen;
        if (!type->isOpen && !nextToUnlock) continue;
        if (!min || type->price < min->price) min = type;
    }
    UpdateFastUpgrade();
}

void LevelsController::UpdateFastUpgrade() {
    isAdInFastUpgrade = false;
    bool allTutorials = Controller::game && Controller::game->IsAllTutorials();
    // StartTutorial sets this flag too, so the video offer stays off until the tutorials are over
    // and min can be upgraded.
    if (min->canUpgrade && isFastUpgradeAd && allTutorials) isFastUpgradeAd = false;
    if (!min->canUpgrade && !isFastUpgradeAd && Ad::IsRewardedLoaded()) isAdInFastUpgrade = true;
    if (Controller::ui) Controller::ui->UpdateFastUpgrade(min, levelsMultiplier, isAdInFastUpgrade);
}

void LevelsController::CheckAppStoreReview() {
    engine::Preferences& prefs = engine::Preferences::Device();
    if (levelsCount < REVIEW_LEVEL || prefs.GetInt("last_rated_level", 0) != 0) return;
    if (!levels.Empty() || (Controller::sequence && Controller::sequence->HasNext())) return;
    PlatformsFeatures::ShowRequestReview();
    prefs.SetInt("last_rated_level", levelsCount);
    // A store that cannot be written keeps the value for this run: the end of a floor must not fail.
    try {
        prefs.Save();
    } catch (const engine::FileError& error) {
        engine::Log::Warning("the rating prompt's floor is not saved: {}", error.what());
    }
}

}  // namespace game
