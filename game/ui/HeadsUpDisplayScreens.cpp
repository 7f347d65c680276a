// The display's own popups of the menus: the offline earnings and the milestone and landmark
// popups, each built from its panel over the popups' dimmer and shown through the modal queue.
#include "engine/core/GameObject.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MilestoneLandmarkPopup.h"
#include "game/ui/OfflineProgress.h"

namespace game {

void HeadsUpDisplay::BindScreens(engine::GameObject& popupsRoot) {
    engine::Scene& scene = GetScene();
    offlineProgress = &OfflineProgress::Bind(*InterfacePanels::Build(scene, "offline_progress", &popupsRoot));
    milestonePopup = &MilestoneLandmarkPopup::Bind(*InterfacePanels::Build(scene, "milestone_popup", &popupsRoot));
}

void HeadsUpDisplay::ShowMilestoneLandmarkPopup(const Milestones::Milestone& milestone,
                                                std::function<void(glm::vec2)> clicked) {
    MilestoneLandmarkPopup* popup = milestonePopup;
    popups.Request([popup, milestone, clicked = std::move(clicked)](PopupQueue::Closed closed) {
        popup->Show(milestone, clicked, std::move(closed));
    });
}

void HeadsUpDisplay::ShowMilestoneLandmarkPopup(const Landmark& landmark, std::function<void(glm::vec2)> clicked) {
    MilestoneLandmarkPopup* popup = milestonePopup;
    popups.Request([popup, landmark, clicked = std::move(clicked)](PopupQueue::Closed closed) {
        popup->Show(landmark, clicked, std::move(closed));
    });
}

// The offer stays until the level controller hides it: a refused gems claim (too few gems) leaves
// it open for another choice.
void HeadsUpDisplay::ShowOfflineProgress(double totalMoney, const Amounts& amounts, int gemsMult,
                                         std::function<bool(OfflineProgress::ClickAction, glm::vec2)> claim) {
    OfflineProgress* popup = offlineProgress;
    popups.Request([popup, totalMoney, amounts, gemsMult, claim = std::move(claim)](PopupQueue::Closed closed) {
        popup->Show(totalMoney, amounts, gemsMult, claim, std::move(closed));
    });
}

void HeadsUpDisplay::HideOfflineProgress() { offlineProgress->Hide(); }

}  // namespace game
