// Scroll mode: the view button lets the player look at the building's older floors. One-finger
// drags step the view a floor down or up, the floor in view being rebuilt live by the build
// sequence; building waits while the view is below the top, and the time spent there is made
// good when it comes back (by single steps, as blocks of the floor under construction and of the
// floors owed after it; in one jump, as time away).
#include <climits>
#include <cmath>

#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/LevelsController.h"
#include "game/core/LocalSettings.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/scene/UserInputCameraControl.h"
#include "game/services/Analytics.h"
#include "game/ui/TutorialController.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
// Passed to Draw as the block count when a floor is to be shown complete instead of up to the
// block it had reached.
constexpr int WHOLE_FLOOR = 99999;
// The camera target must be more than this many rows below before the view steps down: -2.0 stays,
// -2.5 steps.
constexpr float STEP_DOWN_ROWS = 2.0f;

const char* Name(LevelsController::ScrollMode mode) {
    switch (mode) {
        case LevelsController::ScrollMode::ENTER: return "ENTER";
        case LevelsController::ScrollMode::SCROLL_UP: return "SCROLL_UP";
        case LevelsController::ScrollMode::SCROLL_DOWN: return "SCROLL_DOWN";
        case LevelsController::ScrollMode::UP_TO_TOP: return "UP_TO_TOP";
        case LevelsController::ScrollMode::EXIT: return "EXIT";
    }
    return "";
}

void Report(LevelsController::ScrollMode mode, int count) { Analytics::SendScrollMode(Name(mode), count); }

void Icon(ScrollIcon icon, int counter) {
    if (Controller::ui) Controller::ui->SetScrollIcon(icon, counter);
}

// Dereferences without a null test, so whoever enters scroll code must have tested
// Controller::sequence first, as ViewClicked, CheckDrowLevels, GoDown and GoUp do.
Sequence& Building() { return *Controller::sequence; }
}  // namespace

// Scroll mode alone is not enough: at the top the mode can be on while isInScroll is false and
// building goes on.
bool LevelsController::IsBelowTheTop() const {
    return isScrollMode && Controller::sequence && Controller::sequence->isInScroll;
}

void LevelsController::SetScrollInput(bool enabled) {
    MeshController* world = Controller::mesh;
    CameraForwardSmooth* camera = world ? world->cameraSmooth : nullptr;
    if (!camera) return;
    if (auto* drags = camera->GetGameObject().GetComponent<UserInputCameraControl>()) drags->userInputEnabled = enabled;
    camera->SetScrollModeInput(enabled);
}

// Below the top a click only jumps back up and scroll mode stays on; it takes another click, at
// the top, to leave the mode.
void LevelsController::ViewClicked() {
    if (!Controller::sequence) return;
    if (isScrollMode && currentFloor < scrollSettings.lastFloor) {
        GoUpToTop();
        return;
    }
    if (isScrollMode) {
        isScrollMode = false;
        SetScrollInput(false);
        if (Controller::ui) Controller::ui->ShowScreenUI(false);
        Building().SetScrolling(false);
        Icon(ScrollIcon::EYE, 0);
        if (Controller::mesh) Controller::mesh->ClearBottomFloors();
        Report(ScrollMode::EXIT, levelsCount);
        return;
    }
    isScrollMode = true;
    // Recording the present floor as the top makes an immediate second click leave the mode, since
    // currentFloor is then not below lastFloor.
    scrollSettings.lastFloor = currentFloor;
    if (Controller::ui) Controller::ui->HideScreenUI(false);
    SetScrollInput(true);
    Icon(ScrollIcon::EXIT, 0);
    LocalSettings& device = LocalSettings::Get();
    if (!device.ScrollTutorialCompleted()) {
        // Marked as done when the tutorial starts, not when it ends, so it is not started again if
        // the player breaks it off.
        device.SetScrollTutorialCompleted(true);
        if (Controller::tutorial) Controller::tutorial->StartScrollTutorial();
    }
    Report(ScrollMode::ENTER, levelsCount);
}

void LevelsController::CheckDrowLevels() {
    MeshController* world = Controller::mesh;
    if (!isScrollMode || !world || !world->cameraSmooth || !Controller::sequence) return;
    float d = world->cameraSmooth->TargetYDelta();
    // With a floor 10 rows high the target must be more than 9 rows up. The separate test for a
    // positive delta matters for a height of 0, where the limit is -1 and a resting camera would
    // pass it.
    if (d > 0.0f && d > static_cast<float>(Building().CurrentLevelHeight() - 1)) {
        GoUp();
    } else if (d < 0.0f && std::abs(d) > STEP_DOWN_ROWS) {
        GoDown();
    }
}

// Remembers the time, the block index, the top floor and the offset before GoDown draws an older
// floor through the same sequence. GoDown has already lowered currentFloor, hence the + 1 for the
// top.
void LevelsController::LeaveTheTop() {
    Sequence& building = Building();
    scrollSettings = FloorsScrollSettings{ellapsedTime, building.index, currentFloor + 1, 0, building.offset};
    if (MeshController* world = Controller::mesh) {
        world->ShowStairs(false);
        world->HideFallingBlocks();
    }
    building.isInScroll = true;
}

void LevelsController::GoDown() {
    if (!isScrollMode || !Controller::sequence || currentFloor < 1) return;
    --currentFloor;
    Sequence& building = Building();
    // currentFloor counts from 0. With 12 floors the top is 11, so arriving at 10, which is 12 -
    // 2, is the step that leaves the top.
    if (currentFloor == levelsCount - 2) LeaveTheTop();
    // Stepping down brings a further floor into the bottom of the window. With currentFloor 10 and
    // a visibilityCount of 3 that is floor 7, drawn with floor 6 as the one beneath it; floor 0
    // has none and gets null.
    int deepest = currentFloor - building.visibilityCount;
    if (deepest >= 0 && building.offset <= 1) {
        building.DrawHistorical(deepest >= 1 ? building.GetHistoryLevel(deepest - 1) : nullptr,
                                building.GetHistoryLevel(deepest), deepest + 1);
    }
    building.Draw(currentFloor >= 1 ? building.GetHistoryLevel(currentFloor - 1) : nullptr,
                  building.GetHistoryLevel(currentFloor), false, WHOLE_FLOOR);
    if (locationFlow) locationFlow->FloorGoesDown(currentFloor + 1);
    ShowFloor(*building.GetHistoryLevel(currentFloor));
    int above = levelsCount - currentFloor - 1;
    Icon(ScrollIcon::UP, above);
    Report(ScrollMode::SCROLL_DOWN, above);
}

// Blocks owed for the time since lastEllapsed: 25.6 seconds at 4 a second give 102. The negated
// comparison also sends NaN and infinity to INT_MAX before the cast, which could not hold them,
// and negative time gives 0.
int LevelsController::BlocksSinceTheViewLeft() const {
    double blocks = std::floor((ellapsedTime - scrollSettings.lastEllapsed) * blocksPerSecondOffline);
    if (!(blocks < 2147483648.0)) return INT_MAX;
    return blocks < 0 ? 0 : static_cast<int>(blocks);
}

// Runs after the top floor was drawn and returns how many floors the player can still step up, 1
// or 0. Blocks asked for beyond the index reached are owed to the next floor: 130 asked and an
// index of 100 leave 30. With an empty queue there is no floor to take them and the debt is
// dropped.
int LevelsController::SettleOwedBlocks(int placed, bool renewTime) {
    Sequence& building = Building();
    if (MeshController* world = Controller::mesh) {
        world->mode = GameMode::AUTO;
        world->ResetScrollings();
        world->ShowStairs(true);
    }
    building.ResetScrolling();
    int spare = placed - building.index;
    if (!levels.Empty() && spare >= 1) {
        scrollSettings.remainingForNextFloors = spare;
        // The time up to now is already part of placed, so the clock starts afresh and the next
        // step adds only what comes later.
        if (renewTime) scrollSettings.lastEllapsed = ellapsedTime;
        Icon(ScrollIcon::UP, 1);
        return 1;
    }
    scrollSettings.remainingForNextFloors = 0;
    Icon(ScrollIcon::EXIT, 0);
    return 0;
}

// Starts the next queued floor with the blocks left over from the one below. Returns false, with
// counter untouched, when nothing is owed or no floor can be had, and GoUp then stays where it is.
bool LevelsController::BuildOwedFloor(int& counter) {
    if (scrollSettings.remainingForNextFloors < 1) return false;
    std::optional<NextLevelSettings> next = GetNextFloor();
    if (!next || levels.Empty()) {
        scrollSettings.remainingForNextFloors = 0;
        Icon(ScrollIcon::EXIT, 0);
        Report(ScrollMode::SCROLL_UP, 0);
        return false;
    }
    int code = levels.Dequeue();
    MakeCurrent(code);
    // A bonus floor taken from the front keeps its place on the strip, as in building.
    if (code != BONUS_FLOOR && Controller::ui) Controller::ui->RemoveFirstFromTheQueue();
    // Must come before the Draw below, which takes currentFloor - 1 as the floor beneath and so
    // needs currentFloor to be the new floor already.
    PlusLevel();
    int rotation = 90 * random.Range(0, 4);
    bool flipX = random.Range(0, 2) == 0;
    bool flipZ = random.Range(0, 2) == 0;
    auto look = std::make_shared<FloorSettings>(next->layout, next->paletteSettings.paletteName, rotation, flipX,
                                                flipZ, 0, 0, true);
    Sequence& building = Building();
    building.isInScroll = false;
    // Added as long long because BlocksSinceTheViewLeft can return INT_MAX, and one more block
    // would overflow an int.
    long long wanted = static_cast<long long>(scrollSettings.remainingForNextFloors) + BlocksSinceTheViewLeft();
    int blocks = wanted > INT_MAX ? INT_MAX : static_cast<int>(wanted);
    building.Draw(building.GetHistoryLevel(currentFloor - 1), look, true, blocks, true, true);
    counter = SettleOwedBlocks(blocks, false);
    return true;
}

// One step up has three cases: an older floor is drawn complete, the top floor is drawn as far as
// it would have grown meanwhile, and above the top an owed floor is started.
void LevelsController::GoUp() {
    if (!isScrollMode || !Controller::sequence) return;
    Sequence& building = Building();
    int counter = 0;
    if (currentFloor + 1 < levelsCount) {
        ++currentFloor;
        std::shared_ptr<FloorSettings> shown = building.GetHistoryLevel(currentFloor);
        if (scrollSettings.lastFloor == currentFloor) {
            building.isInScroll = false;
            // The floor resumes from its block index at the time the view left it: 40 blocks then
            // and 15 seconds away ask for 40 + 60 = 100.
            long long wanted = static_cast<long long>(scrollSettings.lastSequenceIndex) + BlocksSinceTheViewLeft();
            int blocks = wanted > INT_MAX ? INT_MAX : static_cast<int>(wanted);
            building.Draw(building.GetHistoryLevel(currentFloor - 1), shown, true, blocks, true);
            counter = SettleOwedBlocks(blocks, true);
        } else {
            if (Controller::mesh) Controller::mesh->ShowStairs(false);
            building.Draw(building.GetHistoryLevel(currentFloor - 1), shown, true, WHOLE_FLOOR);
            counter = levelsCount - currentFloor - 1;
            Icon(ScrollIcon::UP, counter);
        }
    } else if (!BuildOwedFloor(counter)) {
        return;
    }
    Report(ScrollMode::SCROLL_UP, counter);
    if (locationFlow) locationFlow->FloorGoesUp(currentFloor + 1);
    ShowFloor(*building.GetHistoryLevel(currentFloor));
}

// Jumps over the floors in between. Unlike GoUp it draws the top only to the block index it had
// when the view left, because AddFloorsInPause adds the time away afterwards; counting it here too
// would pay it twice.
void LevelsController::GoUpToTop() {
    const int top = scrollSettings.lastFloor;
    if (currentFloor >= top) return;
    const int old = currentFloor;
    currentFloor = top;
    Sequence& building = Building();
    std::shared_ptr<FloorSettings> below = building.GetHistoryLevel(top - 1);
    std::shared_ptr<FloorSettings> shown = building.GetHistoryLevel(top);
    building.isInScroll = false;
    MeshController* world = Controller::mesh;
    if (world) world->ShowOldLevels();
    // From one floor below, the neighbour is the floor just shown, so only the top is drawn. From
    // deeper down the floor beneath may have to be drawn complete first, depending on the offset
    // saved by LeaveTheTop.
    if (old == top - 1) {
        building.Draw(below, shown, true, scrollSettings.lastSequenceIndex, true);
    } else {
        const bool unfinished = scrollSettings.lastOffset >= 2;
        if (unfinished) building.Draw(top >= 2 ? building.GetHistoryLevel(top - 2) : nullptr, below, true, WHOLE_FLOOR);
        building.Draw(below, shown, true, scrollSettings.lastSequenceIndex, true, false, !unfinished, true);
    }
    if (world) {
        world->ResetScrollings();
        world->mode = GameMode::AUTO;
        world->ShowStairs(true);
    }
    if (locationFlow) locationFlow->FloorGoesUp(currentFloor + 1);
    ShowFloor(*shown);
    // The time spent below is built at once, as time away without its popup.
    AddFloorsInPause(ellapsedTime - scrollSettings.lastEllapsed, false);
    // The blocks for the time away may have finished floors and raised currentFloor, so the top is
    // recorded again.
    scrollSettings.lastFloor = currentFloor;
    Icon(ScrollIcon::EXIT, 0);
    Report(ScrollMode::UP_TO_TOP, levelsCount);
}

// An older floor counts as finished, so its bar is filled as 1 of 1; the counter shows floors from
// 1 while currentFloor starts at 0.
void LevelsController::ShowFloor(const FloorSettings& floor) {
    UIController* ui = Controller::ui;
    if (!ui) return;
    ResourcesController* data = Controller::resources;
    ui->UpdateCurrentFloorProgressAndIcon(data ? data->GetIndexByLayoutName(floor.layoutName) : 0);
    ui->FillCurrentFloorProgress(1, 1);
    ui->SetLevelsCounter(currentFloor + 1);
}

}  // namespace game
