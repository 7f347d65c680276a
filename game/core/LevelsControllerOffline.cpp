// Offline progress: the blocks that would have landed while the game was away are placed at once,
// and what they earned is offered for a claim.
#include <algorithm>
#include <climits>
#include <cmath>

#include "game/construction/MapGenerator.h"
#include "game/construction/MeshController.h"
#include "game/construction/Sequence.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/services/Analytics.h"
#include "game/ui/UIController.h"

namespace game {

// Range leaves out its upper bound, so the turn is 0, 90, 180 or 270 degrees; each flip is then an
// independent coin toss.
std::shared_ptr<FloorSettings> LevelsController::RandomLook(const std::string& layout, const std::string& palette) {
    int deg = random.Range(0, 4) * 90;
    bool flipX = random.Range(0, 2) == 1;
    bool flipZ = random.Range(0, 2) == 1;
    return std::make_shared<FloorSettings>(layout, palette, deg, flipX, flipZ, 0, 0, true);
}

// Runs one bulk placement with the callbacks that add up its gain: coins per block at the
// multiplier and type of the floor the blocks belong to, and the yield shares of character places.
LevelsController::OfflineGain LevelsController::BuildInBulk(
    std::function<void(Sequence&, const Sequence::BulkCallbacks&)> place,
    std::function<std::shared_ptr<FloorSettings>()> next) {
    OfflineGain gain;
    Sequence* sequence = Controller::sequence;
    // Without a build sequence nothing is placed and the gain goes back with nothing added, which
    // AddFloorsInPause takes as no gain.
    if (!sequence) return gain;
    Sequence::BulkCallbacks callbacks;
    callbacks.getNext = std::move(next);
    // Blocks are priced by current, which the getNext callback changes through MakeCurrent, so a
    // floor's blocks have to be reported before the following floor is asked for. With a
    // multiplier of 2 and 3 coins per block, 10 blocks add 60. The captured gain is a local, so
    // the callbacks must not outlive this call.
    callbacks.blocksCount = [this, &gain](int blocks) {
        if (current) gain.totalMoney += levelsMultiplier * blocks * current->moneyPerBlock;
    };
    // A share is used up only when it is added: on a floor whose index is negative npcIndex stays
    // where it is, and past the end of the list nothing more is paid.
    callbacks.npc = [this, &gain] {
        if (npcIndex < static_cast<int>(npcProfitsList.size()) && current && current->index >= 0) {
            gain.pickedResources[current->index] += npcProfitsList[npcIndex++];
        }
    };
    callbacks.startedFloor = [this] { StartedLevelOffline(); };
    callbacks.finishedFloor = [this] { FinishedFloorOffline(); };
    CameraForwardSmooth* camera = Controller::mesh ? Controller::mesh->cameraSmooth : nullptr;
    glm::vec3 position = camera ? camera->GetTransform().Position() : glm::vec3();
    place(*sequence, callbacks);
    if (camera) camera->GetTransform().SetPosition(position);
    LookAtLastBlock(false);
    return gain;
}

void LevelsController::AddFloorsInPause(double seconds, bool withX3) {
    // 4 blocks a second, clamped before the conversion so that no absence overflows it.
    double wanted = std::floor(blocksPerSecondOffline * seconds);
    // At 4 blocks a second, 90.3 seconds give 361.2 and so 361 blocks. Negative time clamps to 0,
    // NaN also becomes 0, and positive infinity is raised to INT_MAX on the next line.
    int count = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 0.0, static_cast<double>(INT_MAX))) : 0;
    if (std::isinf(wanted) && wanted > 0) count = INT_MAX;
    // The order inside matters. GetNextFloor leaves the head in the queue but may put BONUS_FLOOR
    // before it, so Dequeue has to follow to take the code that belongs to the look. PlusLevel
    // comes after both, because GetNextFloorType chooses the kind from levelsCount + 1.
    auto next = [this]() -> std::shared_ptr<FloorSettings> {
        if (levels.Empty()) return nullptr;
        std::optional<NextLevelSettings> look = GetNextFloor();
        if (!look || levels.Empty()) return nullptr;
        int code = levels.Dequeue();
        MakeCurrent(code);
        if (code != BONUS_FLOOR && Controller::ui) Controller::ui->RemoveFirstFromTheQueue();
        PlusLevel();
        return RandomLook(look->layout, look->paletteSettings.paletteName);
    };
    // Counted before the placement starts, since next takes entries out of the queue while it
    // runs.
    int queued = levels.Count();
    OfflineGain gain = BuildInBulk(
        [count, queued](Sequence& sequence, const Sequence::BulkCallbacks& callbacks) {
            sequence.DrawCount(count, queued, callbacks);
        },
        next);
    // Written as a negation so that a NaN sum stops here as well as a zero one.
    if (!(gain.totalMoney > 0)) return;
    if (!withX3) {
        CreditGain(gain, false);
        return;
    }
    // A second absence before the first offer was claimed adds to the open offer.
    if (offlineOffer) {
        gain.totalMoney += offlineOffer->totalMoney;
        for (int i = 0; i < TYPES_COUNT; ++i) gain.pickedResources[i] += offlineOffer->pickedResources[i];
    }
    offlineOffer = gain;
    if (Controller::ui) {
        Controller::ui->ShowOfflineProgress(gain.totalMoney, gain.pickedResources, OfflineProgress::gemsMult,
                                            [this](OfflineProgress::ClickAction action, glm::vec2 from) {
                                                return ClaimOfflineProgress(action, from);
                                            });
    }
    if (Controller::mesh && Controller::mesh->cameraSmooth) Controller::mesh->cameraSmooth->SetY(0);
}

// The flag changes only the route of the coins; the resources go through ResourceFlew in both
// cases.
void LevelsController::CreditGain(const OfflineGain& gain, bool atOnce) {
    if (atOnce) {
        CoinFlew(gain.totalMoney);
    } else {
        AddReward(gain.totalMoney);
    }
    for (int i = 0; i < TYPES_COUNT; ++i) {
        if (gain.pickedResources[i] > 0) ResourceFlew(i, gain.pickedResources[i]);
    }
}

// The claimed gain is credited at once, so a save right after keeps it; the coins that fly to the
// counter only show it.
bool LevelsController::ClaimOfflineProgress(OfflineProgress::ClickAction action, glm::vec2 from) {
    if (!offlineOffer) return true;
    // Gems are taken only for the GEMS choice. If they cannot be paid, the offer stays in place
    // and can still be claimed another way.
    if (action == OfflineProgress::ClickAction::GEMS &&
        !(Controller::game && Controller::game->MinusGems(OfflineProgress::GEMS_PRICE))) {
        return false;
    }
    // The offer is copied and cleared before anything is credited, so a further click finds none
    // and the gain is not paid twice.
    OfflineGain gain = *offlineOffer;
    offlineOffer.reset();
    double mult = action == OfflineProgress::ClickAction::AD     ? OfflineProgress::adMult
                  : action == OfflineProgress::ClickAction::GEMS ? OfflineProgress::gemsMult
                                                                 : 1;
    gain.totalMoney *= mult;
    std::vector<int> flying;
    // Coins and resources share the multiplier: at 2, 500 coins and 40 of a resource become 1000
    // and 80. The types that gained something are collected for the flying icons.
    for (int i = 0; i < TYPES_COUNT; ++i) {
        if (gain.pickedResources[i] <= 0) continue;
        gain.pickedResources[i] *= mult;
        flying.push_back(i);
    }
    CreditGain(gain, true);
    if (UIController* ui = Controller::ui) {
        ui->PullCoins(from, &flying, [] {}, PullCoinType::COIN);
        ui->HideOfflineProgress();
    }
    Analytics::SendOfflineAdResult(action == OfflineProgress::ClickAction::AD     ? "AD"
                                   : action == OfflineProgress::ClickAction::GEMS ? "GEMS"
                                                                                  : "NOTHING");
    return true;
}

void LevelsController::StartedLevelOffline() { Analytics::SendLevelStart(levelsCount, locationName); }

// This has to run for each floor of a bulk placement, not once at its end.
// CheckMilestonesAndLandmarks compares the count with the heights for equality, so a single call
// after a jump from 95 to 105 floors would miss a milestone ending at 100.
void LevelsController::FinishedFloorOffline() {
    Analytics::SendLevelFinish(levelsCount, 0, locationName);
    Analytics::EndOfTheLevel(levelsCount, locationName);
    CheckMilestonesAndLandmarks(levelsCount);
    if (locationFlow) locationFlow->FloorFinished(levelsCount);
}

}  // namespace game
