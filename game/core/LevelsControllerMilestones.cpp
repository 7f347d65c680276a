#include "game/core/LevelsController.h"

#include <utility>

#include "game/construction/MeshController.h"
#include "game/core/GameController.h"
#include "game/foundation/Controller.h"
#include "game/ui/UIController.h"

namespace game {
namespace {

float Fraction(int floors, const Milestones::Milestone& milestone) {
    return static_cast<float>(floors - milestone.start) / static_cast<float>(milestone.end - milestone.start);
}

// Lets the gems of a closed popup fly from it to the gem counter, which shows them on arrival.
void PullGems(glm::vec2 from) {
    auto show = [] {
        if (Controller::game) Controller::game->ShowHard();
    };
    if (Controller::ui) {
        Controller::ui->PullCoins(from, nullptr, show, PullCoinType::HARD);
    } else {
        show();
    }
}

// Queues the popup of a reached milestone or landmark. Its gems are the player's at once, so a save
// made while the popup is open keeps them; they fly to the counter when the player closes it. A
// milestone's viewpoint floor has paused block spawning, and the closing resumes it.
template <typename Reached>
void Announce(const Reached& reached, bool resumeSpawning) {
    if (Controller::game) Controller::game->CreditHard(reached.reward);
    auto closed = [resumeSpawning](glm::vec2 from) {
        PullGems(from);
        if (resumeSpawning && Controller::mesh) Controller::mesh->Resume();
    };
    if (Controller::ui) {
        Controller::ui->ShowMilestoneLandmarkPopup(reached, std::move(closed));
    } else {
        closed({});
    }
}

}  // namespace

const std::array<Milestones::Milestone, 3>& LevelsController::LocationMilestones() const {
    return Milestones::Table().at(locationIndex);
}

const std::vector<Landmark>& LevelsController::LocationLandmarks() const {
    return Landmark::All().at(locationIndex);
}

void LevelsController::LoadMilestone(int finishedLevels) {
    milestone = nullptr;
    for (const Milestones::Milestone& candidate : LocationMilestones()) {
        if (candidate.start <= finishedLevels) milestone = &candidate;
    }
    if (milestone && Controller::ui) Controller::ui->SetNextGlobalProgressIcon(milestone->id);
    SearchNextLandmark(finishedLevels);
    UpdateLandmarks();
    UpdateGlobalProgress(finishedLevels);
}

void LevelsController::CheckMilestonesAndLandmarks(int finishedLevel) {
    if (milestone && finishedLevel == milestone->end) {
        const Milestones::Milestone& completed = *milestone;
        CompleteMilestone(completed);
        const Milestones::Milestone* next = nullptr;
        for (const Milestones::Milestone& candidate : LocationMilestones()) {
            if (candidate.start == completed.end) next = &candidate;
        }
        if (next) {
            milestone = next;
            if (Controller::ui) Controller::ui->SetNextGlobalProgressIcon(next->id);
            // A landmark still pending belongs to the span just completed, so it is paid now
            // whatever its height. That comes before the bar is refreshed, which would otherwise
            // show the floors left to a landmark already behind.
            if (nextLandmark) {
                PayLandmark(*nextLandmark);
                SearchNextLandmark(finishedLevel);
            }
            UpdateLandmarks();
            UpdateGlobalProgress(finishedLevel);
            return;
        }
        // The location's last milestone stays current; with no floors left the bar hides.
        UpdateLandmarks();
        UpdateGlobalProgress(finishedLevel);
    } else {
        UpdateGlobalProgress(finishedLevel);
    }
    if (nextLandmark && finishedLevel == nextLandmark->height) {
        PayLandmark(*nextLandmark);
        SearchNextLandmark(finishedLevel);
    }
}

void LevelsController::CompleteMilestone(const Milestones::Milestone& completed) {
    if (Controller::ui) Controller::ui->UnlockMapMilestone(completed.id);
    if (milestones.insert(completed.id).second) {
        Announce(completed, true);
    } else if (Controller::mesh) {
        // No popup will close to lift the pause of the viewpoint floor that ended the span, so
        // it is lifted here, or the building would wait for good.
        Controller::mesh->Resume();
    }
}

void LevelsController::PayLandmark(const Landmark& landmark) {
    if (milestones.insert(landmark.id).second) Announce(landmark, false);
}

void LevelsController::SearchNextLandmark(int finishedLevel) {
    nextLandmark = nullptr;
    if (milestone) {
        for (const Landmark& landmark : LocationLandmarks()) {
            if (landmark.height > finishedLevel && landmark.height < milestone->end) {
                nextLandmark = &landmark;
                break;
            }
        }
    }
    UIController* ui = Controller::ui;
    if (!nextLandmark) {
        if (ui) ui->HideLandmarkIcon();
        return;
    }
    if (ui) ui->ShowNextLandmark(nextLandmark->id - Landmark::FIRST_ID, nextLandmark->MilestoneHeight(*milestone));
    UpdateLandmarkText(finishedLevel);
}

void LevelsController::UpdateGlobalProgress(int finishedLevel) {
    UIController* ui = Controller::ui;
    if (!ui) return;
    if (milestone && finishedLevel < milestone->end) {
        ui->SetGlobalProgress(Fraction(finishedLevel, *milestone), milestone->end - finishedLevel, milestone->id);
        UpdateLandmarkText(finishedLevel);
    } else {
        ui->HideGlobalProgress();
    }
}

void LevelsController::UpdateLandmarks() {
    if (!milestone || !Controller::ui) return;
    std::vector<float> heights;
    for (const Landmark& landmark : LocationLandmarks()) {
        if (landmark.height > milestone->start && landmark.height < milestone->end) {
            heights.push_back(landmark.MilestoneHeight(*milestone));
        }
    }
    Controller::ui->UpdateLandmarks(heights);
}

void LevelsController::UpdateLandmarkText(int finishedLevel) {
    if (nextLandmark && Controller::ui) Controller::ui->ShowNextLandmarkText(nextLandmark->height - finishedLevel);
}

}  // namespace game
