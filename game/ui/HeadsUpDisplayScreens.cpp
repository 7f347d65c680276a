// The display's own popups of the menus: the offline earnings, the milestone and landmark popups
// and the settings, each built from its panel over the popups' dimmer and shown through the modal
// queue; and the shop, a full-screen panel of its own under them.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AboutSettings.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/MenuParts.h"
#include "game/ui/MilestoneLandmarkPopup.h"
#include "game/ui/OfflineProgress.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/Shop.h"

namespace game {

void HeadsUpDisplay::BindScreens(engine::GameObject& popupsRoot) {
    engine::Scene& scene = GetScene();
    offlineProgress = &OfflineProgress::Bind(*InterfacePanels::Build(scene, "offline_progress", &popupsRoot));
    milestonePopup = &MilestoneLandmarkPopup::Bind(*InterfacePanels::Build(scene, "milestone_popup", &popupsRoot));
    settingsPopup =
        &SettingsPopup::Bind(*InterfacePanels::Build(scene, "settings_popup", &popupsRoot), AboutSettings::Load());
    engine::Button* settings = root->Find("SafeArea/Settings")->GetComponent<engine::Button>();
    if (!settings) throw std::logic_error("panel 'hud': no button 'SafeArea/Settings'");
    settings->onClick.AddListener([this] { OpenSettings(); });
    BindShop(*popupsRoot.Parent(), popupsRoot);
}

// The shop stands over the menus and under the popups, so a reward popup or a toast shows over it;
// the coin and gem counters and the shop button of the menus' column open it.
void HeadsUpDisplay::BindShop(engine::GameObject& hud, engine::GameObject& popupsRoot) {
    engine::GameObject* panel = InterfacePanels::Build(GetScene(), "shop", &hud);
    panel->SetSiblingIndex(popupsRoot.SiblingIndex());
    std::vector<engine::GameObject*> bar;
    for (const char* counter : {"SafeArea/Top/Coins", "SafeArea/Top/Gems"}) {
        bar.push_back(&MenuPart<engine::RectTransform>(hud, counter).GetGameObject());
    }
    shop = &Shop::Bind(*panel, std::move(bar));
    Shop* opened = shop;
    MenuPart<engine::Button>(hud, "SafeArea/Top/Coins").onClick.AddListener([opened] { opened->Open(Shop::ScrollToPlace::COINS); });
    MenuPart<engine::Button>(hud, "SafeArea/Top/Gems").onClick.AddListener([opened] { opened->Open(Shop::ScrollToPlace::GEMS); });
    AddMenuButton("Shop", "icon_shop").onClick.AddListener([opened] { opened->Open(Shop::ScrollToPlace::MAIN); });
}

glm::vec2 HeadsUpDisplay::GetLastShopClickedItemPosition() { return shop->lastClickedItem; }

void HeadsUpDisplay::CloseShop() { shop->Close(); }

// A tap while the popup is shown or waiting in the queue asks for nothing more.
void HeadsUpDisplay::OpenSettings() {
    if (settingsAsked) return;
    settingsAsked = true;
    SettingsPopup* popup = settingsPopup;
    popups.Request([this, popup](PopupQueue::Closed closed) {
        popup->Show([this, closed = std::move(closed)] {
            settingsAsked = false;
            closed();
        });
    });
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
