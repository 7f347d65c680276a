// Opening a location: the one-time set-up, emptying the building, restoring a location record,
// the server-based clock, and the catch-up after a pause.
#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "game/construction/MapGenerator.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/EmbeddedClock.h"
#include "game/core/Earth.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/Ticks.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/services/Analytics.h"
#include "game/services/RemoteConfig.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/SkinsController.h"
#include "game/ui/UIController.h"

namespace game {

void LevelsController::SetStartTimestamp(int64_t ticks) {
    startTimestamp = ticks;
    ellapsedTime = 0;
}

int64_t LevelsController::FullTime() const { return startTimestamp + Ticks::FromSeconds(ellapsedTime); }

void LevelsController::Init() {
    if (isInit) return;
    ReadArrays(engine::Resources::LoadText("cost_and_profit"));
    FillTypeFloors();
    CheckLastUpgrade();
    SetRemindersSettings();
    RemoteConfig::ActivateAndLoadValues([this] { SetRemindersSettings(); });
    isInit = true;
}

void LevelsController::Clear() {
    levels.Clear();
    preparedCode.reset();
    waitingForBonus = false;
    levelsCount = 0;
    lastCake = 0;
    currentFloor = -1;
    // A location starts at the multiplier of no floors, not at the one it was switched from.
    UpdateLevelsMultiplier();
    if (Controller::sequence) Controller::sequence->Clear();
    if (Controller::mesh) Controller::mesh->Clear();
    if (Controller::map) Controller::map->Reset();
    if (Controller::ui) Controller::ui->Reset();
    previousBonusCharacters.clear();
    previousTapCharacters.clear();
    lastBonusFloorCharacter = nullptr;
    // The floor's character places point into the characters list, which a load replaces.
    allNpcs.clear();
    currentNpcIndex = 0;
}

void LevelsController::RestorePurse(const LocationSettings& location) {
    for (int j = 0; j < TYPES_COUNT; ++j) {
        resources[j] = j < static_cast<int>(location.resources.size()) ? location.resources[j] : 0.0;
    }
    points = location.points;
    for (int j = 0; j < TYPES_COUNT; ++j) {
        TypeFloor& type = *types[j];
        bool saved = j < static_cast<int>(location.floorTypes.size());
        type.tier = saved ? location.floorTypes[j].tier : 0;
        type.pump = saved ? location.floorTypes[j].pump : 1;
        type.isOpen = saved ? location.floorTypes[j].isOpen : j == 0;
    }
    nextForUnlock = nullptr;
    for (auto& type : types) {
        if (!type->isOpen) {
            nextForUnlock = type.get();
            break;
        }
    }
    current = types[0].get();
    milestones = location.milestones;
}

// A saved character whose name the game data no longer holds is left out of play and written
// back with the next save, so a game data that lacks it for a while loses nothing.
void LevelsController::RestoreCharacters(const LocationSettings& location) {
    characters.clear();
    unplayableCharacters.clear();
    ResourcesController* data = Controller::resources;
    for (const CharacterSettings& saved : location.characters) {
        std::shared_ptr<const CharacterInfo> known;
        if (data) {
            for (const auto& info : data->GetAllCharacters()) {
                if (info->name == saved.name) known = info;
            }
        }
        if (known) {
            characters.push_back(Character{saved.level, known});
        } else {
            unplayableCharacters.push_back(saved);
        }
    }
}

void LevelsController::RestoreBuilding(const LocationSettings& location) {
    Sequence* sequence = Controller::sequence;
    if (!sequence) return;
    UIController* ui = Controller::ui;
    if (location.floorsHistory.empty()) {
        if (ui) ui->FillCurrentFloorProgress(0, 1);
        if (Controller::mesh) Controller::mesh->Pause();
        sequence->PrepareFirstLevel();
        return;
    }
    // Queued bonus and odd floors are offers of their moment and are not restored.
    for (int code : location.nextFloors) {
        if (code >= 0 && levels.Put(code) && ui) ui->AddToFloorsQueue(code, nullptr, false);
    }
    std::vector<std::shared_ptr<FloorSettings>> history;
    history.reserve(location.floorsHistory.size());
    for (const FloorSettings& floor : location.floorsHistory) history.push_back(std::make_shared<FloorSettings>(floor));
    sequence->DrawHistory(std::move(history), location.lastFloorCount);
    if (Controller::mesh && Controller::mesh->cameraSmooth) Controller::mesh->cameraSmooth->SetY(0);
    LookAtLastBlock(true);
}

// A falling block turns the camera to its cell; a redraw or a bulk placement drops none, so the
// camera would stay where it was (at the grid's middle on a load) and a reopened game would look
// elsewhere than the game that was closed.
void LevelsController::LookAtLastBlock(bool atOnce) {
    Sequence* sequence = Controller::sequence;
    CameraForwardSmooth* camera = Controller::mesh ? Controller::mesh->cameraSmooth : nullptr;
    if (!sequence || !camera || !sequence->sequence || sequence->index <= 0) return;
    const BlockType& cell = (*sequence->sequence)[static_cast<size_t>(sequence->index - 1)].parameters;
    camera->SetTarget(glm::vec3(cell.x, 0.0f, cell.z));
    if (!atOnce) return;
    camera->smoothTarget.x = camera->target.x;
    camera->smoothTarget.z = camera->target.z;
}

void LevelsController::LoadLocation(LocationSettings& location) {
    const int generation = ++loadGeneration;
    Init();
    Clear();
    locationIndex = location.index;
    locationName = location.index == 0 ? "earth" : "moon";
    locationTiers = location.index == 0 ? "tiers_earth" : "tiers_moon";
    // The location's character skins come before its first character.
    if (Controller::skins) Controller::skins->LoadLocationSkins(location.index);
    locationFlow = LocationFlow::ForLocation(location.index, *this);
    locationFlow->Init();
    RestorePurse(location);
    RestoreCharacters(location);
    CalculateHoldSpeed();
    UpdateAll();
    PointsChanged();
    TryToChangeFastBuildIcons();
    if (UIController* ui = Controller::ui) {
        ui->UpdateTypes(TypePointers(), resources, levelsMultiplier);
        ui->UpdateResources(resources);
        ui->SetLevelsCounter(levelsCount);
        // Every location starts with the bar back; its milestones hide it again when none is left.
        ui->ShowForeverGlobalProgress();
    }
    RestoreBuilding(location);
    FloorsReached();
    const int64_t lastTimestamp = location.lastTimestamp;
    const bool newEarthGame = location.index == 0 && location.floorsHistory.empty();
    if (IsStarted()) {
        FinishLoad(lastTimestamp, newEarthGame);
        return;
    }
    if (Controller::ui) Controller::ui->ShowLoading();
    GetTime([this, generation, lastTimestamp, newEarthGame](std::optional<int64_t> now) {
        // A later load has replaced this one while it waited: its record is no longer open.
        if (generation != loadGeneration) return;
        if (now && !IsStarted()) SetStartTimestamp(*now);
        if (Controller::ui) Controller::ui->HideLoading();
        FinishLoad(lastTimestamp, newEarthGame);
    });
}

// The milestones, landmarks and scenery of the floors finished so far; a floor still being
// built is not finished, so its landmark is still to come.
void LevelsController::FloorsReached() {
    Sequence* sequence = Controller::sequence;
    bool building = sequence && sequence->index > 0 && sequence->HasNext();
    int finished = std::max(0, levelsCount - (building ? 1 : 0));
    LoadMilestone(finished);
    if (locationFlow) {
        locationFlow->FloorFinished(finished);
        locationFlow->AddBlock(finished);
    }
}

void LevelsController::FinishLoad(int64_t lastTimestamp, bool newEarthGame) {
    if (IsStarted() && lastTimestamp != NO_TIME) {
        double gap = Ticks::SecondsBetween(lastTimestamp, FullTime());
        if (gap > maxPauseTime) {
            AddFloorsInPause(gap, true);
            FloorsReached();
        }
    }
    if (!newEarthGame) ScheduleSavingProgress();
}

void LevelsController::GetTime(std::function<void(std::optional<int64_t>)> done) {
    static EmbeddedClock embedded;
    TimeSource& source = timeSource ? *timeSource : embedded;
    source.GetTime(std::move(done));
}

void LevelsController::SetTutorialStep(int step) {
    if (Controller::game) Controller::game->TutorialStepDone(step);
    Analytics::TutorialStep(step);
    if (step != 1) return;
    GetTime([this](std::optional<int64_t> now) {
        if (now) SetStartTimestamp(*now);
    });
    ScheduleSavingProgress();
}

void LevelsController::StartTutorial(int tutorialSteps, int tutorialStepsAll) {
    isFastUpgradeAd = true;
    if (Controller::ui) Controller::ui->StartTutorial(tutorialSteps, tutorialStepsAll);
}

void LevelsController::ResumeAfterPause() {
    if (Controller::ui) Controller::ui->ShowLoading();
    // Building waits for the answer; a pause that was on before (a popup's) stays on after it.
    const bool wasPaused = Controller::mesh && Controller::mesh->isPaused;
    if (Controller::mesh) Controller::mesh->Pause();
    const int generation = loadGeneration;
    GetTime([this, generation, wasPaused](std::optional<int64_t> now) {
        if (now && generation == loadGeneration) {
            if (!IsStarted()) {
                SetStartTimestamp(*now);
            } else {
                // In ticks, so that a gap of whole seconds is not cut short by rounding.
                double total = Ticks::SecondsBetween(startTimestamp, *now);
                double gap = Ticks::SecondsBetween(FullTime(), *now);
                if (gap > maxPauseTime) {
                    if (mode == GameMode::TAP) HideTapChallenge();
                    ellapsedTime = total;
                    // Below the top the return to it builds the time away; at the top it is built now.
                    if (!IsBelowTheTop()) {
                        AddFloorsInPause(gap, true);
                        FloorsReached();
                    }
                }
            }
        }
        if (Controller::mesh && !wasPaused) Controller::mesh->Resume();
        if (Controller::ui) Controller::ui->HideLoading();
    });
}

}  // namespace game
