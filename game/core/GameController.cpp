/*
 * Start loads the save and hands it to LoadGame, which installs the root and passes the chosen
 * location's record to the level controller; an adopted cloud save takes the same path. While the
 * game runs, gems and tutorial steps live in their own members and reach the root only in Save.
 * The location records likewise hold the state as last gathered, and the progress and reminder
 * figures are worked out from them.
 */
#include "game/core/GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/LevelsController.h"
#include "game/core/LocalSettings.h"
#include "game/core/Milestones.h"
#include "game/core/PersistentManager.h"
#include "game/core/SaveChecks.h"
#include "game/foundation/Controller.h"
#include "game/services/Analytics.h"
#include "game/services/Leaderboards.h"
#include "game/services/NotificationController.h"
#include "game/ui/UIController.h"

namespace game {

GameController::GameController() = default;

GameController::~GameController() {
    // The shared pointer may already name another controller, and that one must stay registered.
    if (Controller::game == this) Controller::game = nullptr;
}

void GameController::Awake() { Controller::game = this; }

void GameController::Start() {
    Analytics::Initialization();
    LocalSettings& local = LocalSettings::Get();
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    // A save naming a layout or palette the game data lacks cannot be redrawn: it counts as damaged.
    LoadGame(PersistentManager::Load([](const SettingsV2& loaded) {
        if (Controller::resources) SaveChecks::CheckNames(loaded, *Controller::resources);
    }));
    if (local.Quality() == 1) StartRoutine(FPSTest());
}

void GameController::SetHard(int gems) {
    hard = gems;
    ShowHard();
}

void GameController::AddHard(int gems) { SetHard(hard + gems); }

void GameController::ShowHard() const {
    if (Controller::ui) Controller::ui->UpdateHard(hard);
}

bool GameController::MinusGems(int count) {
    // A negative count would raise the balance in the subtraction below. With 7 gems, a price of 7
    // passes and leaves 0, while 8 is refused.
    if (count < 0 || hard < count) return false;
    SetHard(hard - count);
    return true;
}

void GameController::TutorialStepDone(int step) {
    tutorialSteps = step;
    if (step < TUTORIAL_STEPS) return;
    Leaderboards::Login();
    if (Controller::levels) Controller::levels->StartSpeedButtonAndDrone();
}

LocationSettings GameController::CreateEmptyLocation(int index) {
    LocationSettings location;
    location.index = index;
    location.resources.assign(LevelsController::TYPES_COUNT, 0.0);
    location.floorTypes.assign(LevelsController::TYPES_COUNT, FloorTypeSettingsV2{0, 1, false});
    location.floorTypes[0].isOpen = true;
    return location;
}

void GameController::LoadGame(std::optional<SettingsV2> loaded) {
    // A root without locations counts as no save: Location() would have no record to return.
    if (loaded && !loaded->locations.empty()) {
        settings = std::move(*loaded);
    } else {
        settings = SettingsV2();
        settings.locations.push_back(CreateEmptyLocation(EARTH));
    }
    // A save written here always names one of its locations; any other value opens the last one
    // it holds, so that no saved location is lost or overwritten by a new one.
    int last = static_cast<int>(settings.locations.size()) - 1;
    // With two saved locations, a stored value of 5 or -1 becomes 1.
    if (settings.lastLocation < 0 || settings.lastLocation > last) {
        engine::Log::Warning("save: last location {} is not among the {} saved; opening {}", settings.lastLocation,
                             last + 1, last);
        settings.lastLocation = last;
    }
    locationIndex = settings.lastLocation;
    SetHard(settings.hard);
    tutorialSteps = settings.tutorialSteps;
    // The map's markers come first: the location's set-up marks its planet on them.
    if (Controller::ui) Controller::ui->InitMap(settings);
    OpenLocation();
    LevelsController* levels = Controller::levels;
    if (!levels) return;
    levels->ActivateBoosters(settings.boosters);
    if (tutorialSteps < TUTORIAL_STEPS) {
        levels->StartTutorial(tutorialSteps, TUTORIAL_STEPS);
    } else {
        Leaderboards::Login();
        levels->StartSpeedButtonAndDrone();
    }
}

void GameController::OpenLocation() {
    if (Controller::levels) Controller::levels->LoadLocation(Location());
}

void GameController::ChangeLocation(int index) {
    if (index == locationIndex || index < 0) return;
    LevelsController* levels = Controller::levels;
    // The old location is gathered before locationIndex moves, because Save writes into the record
    // that index names. Pickups in flight are credited first so that the saved purse includes
    // them.
    if (levels) {
        levels->PickupMoneyAndResources();
        levels->ForceSave();
    }
    // Fills every gap, so a record's position equals its index. Appending may move the records in
    // memory, so a reference taken from Location() earlier must not be used afterwards.
    while (static_cast<int>(settings.locations.size()) <= index) {
        settings.locations.push_back(CreateEmptyLocation(static_cast<int>(settings.locations.size())));
    }
    locationIndex = index;
    settings.lastLocation = index;
    if (Controller::ui) Controller::ui->HideMapImmediately();
    OpenLocation();
}

void GameController::MoonClicked() {
    if (IsMoonUnlocked()) {
        ChangeLocation(MOON);
    } else if (Controller::levels) {
        Controller::levels->TryToBuyMoon();
    }
}

void GameController::UnlockMoon() {
    // With exactly one record the new one lands at position 1, the Moon's index; a second call
    // finds two and does nothing.
    if (settings.locations.size() == 1) settings.locations.push_back(CreateEmptyLocation(MOON));
}

SettingsV2 GameController::Save(LocationSettings gathered, std::optional<double> doubleSpeedLeft) {
    LocationSettings& record = Location();
    // The index stays the record's own, whatever the gathered copy carries, and must be read
    // before the move overwrites it.
    gathered.index = record.index;
    record = std::move(gathered);
    settings.hard = hard;
    settings.tutorialSteps = tutorialSteps;
    settings.version = SettingsVersion::LAST;
    // Without a running double speed, the booster of the previous save must not be written again.
    settings.boosters.reset();
    if (doubleSpeedLeft) {
        // Whole seconds, truncated toward zero and clamped before the conversion.
        int64_t seconds = static_cast<int64_t>(std::clamp(*doubleSpeedLeft, 0.0, 9.0e15));
        settings.boosters = std::vector<BoosterSettings>{{0, seconds}};
    }
    return settings;
}

// Stops at the first milestone not yet reached, so a later location matters only once those before
// it have finished theirs. A span from 100 to 300 with 150 floors built gives 50 / 200 = 0.25.
std::pair<int, float> GameController::GetGlobalProgress() const {
    const auto& table = Milestones::Table();
    for (std::size_t i = 0; i < settings.locations.size() && i < table.size(); ++i) {
        int built = static_cast<int>(settings.locations[i].floorsHistory.size());
        for (const Milestones::Milestone& milestone : table[i]) {
            if (built < milestone.end) {
                return {milestone.id, static_cast<float>(built - milestone.start) /
                                          static_cast<float>(milestone.end - milestone.start)};
            }
        }
    }
    // Every milestone looked at is reached, so the last one is reported as full. The subtraction
    // of 1 relies on LoadGame keeping at least one location.
    std::size_t last = std::min(settings.locations.size(), table.size()) - 1;
    return {table[last].back().id, 1.0f};
}

// The last location (the Moon's once it is bought) as last saved: its floors built and queued
// count toward the first milestone still ahead.
void GameController::UpdateNotifications() {
    RemoveAllNotifications();
    const auto& table = Milestones::Table();
    const std::size_t last = settings.locations.size() - 1;
    if (last < table.size() && Controller::notifications) {
        const LocationSettings& record = settings.locations[last];
        const int counted = static_cast<int>(record.floorsHistory.size() + record.nextFloors.size());
        for (const Milestones::Milestone& milestone : table[last]) {
            // A milestone ending exactly at the count is passed over. With 80 floors built and 5
            // queued, one ending at 100 is scheduled with 15 floors to go.
            if (milestone.end <= counted) continue;
            Controller::notifications->ScheduleGlobalNotifications(milestone.end - counted, milestone.id);
            break;
        }
    }
    if (Controller::levels) Controller::levels->UpdateCurrentFloorNotification();
}

void GameController::RemoveAllNotifications() {
    if (Controller::notifications) Controller::notifications->RemoveAllNotifications();
}

void GameController::LoadedCloudSaving(SettingsV2 cloud) {
    // On a tie the running game stays. Nothing is merged: the cloud root replaces gems, tutorial
    // progress and all locations together.
    if (settings.TotalFloors() < cloud.TotalFloors()) LoadGame(std::move(cloud));
}

}  // namespace game
