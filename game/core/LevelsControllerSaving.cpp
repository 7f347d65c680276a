// The autosave: two seconds of game time after the previous save was written, the state is
// gathered on the main thread and written by the save executor's worker.
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SerialExecutor.h"
#include "game/construction/Sequence.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/PersistentManager.h"
#include "game/foundation/Controller.h"

namespace game {

void LevelsController::ScheduleSavingProgress() {
    savingProgress.RunAfterDelay(SAVING_PERIOD, [this] { SaveAll(); });
}

std::optional<double> LevelsController::DoubleSpeedLeft() const {
    if (!doubleSpeedFeature.isEnabled) return std::nullopt;
    return std::max(0.0f, doubleSpeedFeature.time);
}

LocationSettings LevelsController::Save(std::vector<FloorSettings> floorsHistory, int index) const {
    LocationSettings location;
    location.index = locationIndex;
    location.points = points;
    location.resources.assign(resources.begin(), resources.end());
    for (const auto& type : types) location.floorTypes.push_back({type->tier, type->pump, type->isOpen});
    location.floorsHistory = std::move(floorsHistory);
    location.lastFloorCount = index;
    location.nextFloors = levels.ToArray();
    location.lastTimestamp = IsStarted() ? FullTime() : NO_TIME;
    location.milestones = milestones;
    for (const Character& character : characters) {
        if (character.info) location.characters.push_back({character.info->name, character.level});
    }
    location.characters.insert(location.characters.end(), unplayableCharacters.begin(), unplayableCharacters.end());
    return location;
}

// The snapshot is taken here, on the main thread; the worker only encodes and writes its own copy,
// so nothing it reads can change under it, and a switch of location after this point cannot make
// it write into another location's record.
void LevelsController::SaveAll() {
    Sequence* sequence = Controller::sequence;
    GameController* game = Controller::game;
    if (!sequence || !game || savingProcess) return;
    // Below the top the window shows an older floor: its stream is not the building's. At the top
    // building goes on in scroll mode too, and is saved.
    if (IsBelowTheTop()) {
        ScheduleSavingProgress();
        return;
    }
    Sequence::HistorySnapshot snapshot = sequence->SnapshotHistory();
    auto root = std::make_shared<const SettingsV2>(
        game->Save(Save(std::move(snapshot.floors), snapshot.index), DoubleSpeedLeft()));
    savingProcess = true;
    std::weak_ptr<bool> living = alive;
    saveExecutor->Post([this, root, living] {
        std::optional<int> mirror = PersistentManager::Save(*root);
        engine::MainThreadQueue::Main().Post([this, living, mirror] {
            if (!living.lock()) return;
            if (mirror) LastProgressForAndroid = *mirror;
            savingProcess = false;
            ScheduleSavingProgress();
        });
    });
}

void LevelsController::ForceSave() {
    Sequence* sequence = Controller::sequence;
    GameController* game = Controller::game;
    if (!sequence || !game) return;
    // A save still queued holds an older state: it is written first, never after this one.
    WaitForSaves();
    savingProgress.Cancel();
    if (IsBelowTheTop()) return;
    Sequence::HistorySnapshot snapshot = sequence->SnapshotHistory();
    SettingsV2 root = game->Save(Save(std::move(snapshot.floors), snapshot.index), DoubleSpeedLeft());
    if (std::optional<int> mirror = PersistentManager::Save(root)) LastProgressForAndroid = *mirror;
}

// Leaving (for the background, where the system may end the game unasked, or quitting): what the
// autosave would keep within its next two seconds is kept now. Only a game whose autosave runs is
// saved, so a new game before its first tutorial step, or one still loading, writes nothing.
void LevelsController::SaveOnLeaving() {
    if (!savingProgress.IsRunning() && !savingProcess) return;
    ForceSave();
    ScheduleSavingProgress();
}

void LevelsController::WaitForSaves() {
    if (saveExecutor) saveExecutor->WaitIdle();
}

void LevelsController::ApplyCloudMirror() {
    int progress = LastProgressForAndroid.load();
    if (progress <= 0) return;
    PersistentManager::SendToCloud(progress);
    LastProgressForAndroid = -1;
}

}  // namespace game
