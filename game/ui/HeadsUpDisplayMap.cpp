// The map side of the heads-up display: the map screen, its button on the height bar with the
// alert badge, and the game's calls that mark the locations and the Moon's button on it.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/services/Analytics.h"
#include "game/ui/GlobalProgress.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/Map.h"
#include "game/ui/MenuParts.h"

namespace game {

namespace {

// Where the map button stands in the screen's safe area once the height bar is gone for good.
constexpr glm::vec2 UNDOCKED_POSITION{48, 700};
// Its place beside the height bar's foot, clear of the landmark's line, while the bar shows.
constexpr glm::vec2 DOCKED_POSITION{60, -25};
// Where it slides to while the screen's controls are away: its left edge is its anchored x, so the
// button (104 wide) and the alert badge standing out at its top right are wholly off the screen.
constexpr float HIDDEN_X = -140;
constexpr int UNDOCKED_SIBLING = 2;

}  // namespace

// The map covers the screen's controls and the menus, under the toasts and popups.
void HeadsUpDisplay::BindMap(engine::GameObject& hud, int place) {
    engine::GameObject* panel = InterfacePanels::Build(GetScene(), "map", &hud);
    panel->SetSiblingIndex(place);
    map = &Map::Bind(*panel);
    mapButton = &MenuPart<engine::Button>(hud, "SafeArea/GlobalProgress/MapButton");
    mapButton->onClick.AddListener([this] {
        map->Show();
        Analytics::SendMapButtonClick();
    });
    mapAlert = &MenuPart<engine::RectTransform>(mapButton->GetGameObject(), "Alert").GetGameObject();
}

void HeadsUpDisplay::DockMapButton(bool docked) {
    engine::GameObject& button = mapButton->GetGameObject();
    auto& rect = *button.GetComponent<engine::RectTransform>();
    if (docked) {
        button.SetParent(&globalProgress->GetGameObject(), false);
        rect.SetAnchors({1, 0}, {1, 0});
        rect.SetAnchoredPosition(DOCKED_POSITION);
    } else {
        button.SetParent(safeArea, false, UNDOCKED_SIBLING);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(UNDOCKED_POSITION);
    }
}

void HeadsUpDisplay::SlideMapButton(bool hiding) {
    if (globalProgress->IsForeverHided()) {
        Slide(mapButton->GetGameObject().GetComponent<engine::RectTransform>(), true,
              hiding ? HIDDEN_X : UNDOCKED_POSITION.x, hiding);
    }
}

bool HeadsUpDisplay::IsMapShown() const { return map->GetGameObject().ActiveSelf(); }

void HeadsUpDisplay::InitMap(const SettingsV2& settings) {
    map->Init(settings);
    map->ShowMoonFloors();
}

void HeadsUpDisplay::HideMapImmediately() { map->HideImmediately(); }

void HeadsUpDisplay::UnlockMapMilestone(int milestoneId) { map->Unlock(milestoneId); }

void HeadsUpDisplay::MarkMapLocation(int location) {
    if (location == 0) {
        map->HideEarthButton();
        return;
    }
    map->HideMoonButton();
    map->ShowEarthButton();
}

void HeadsUpDisplay::ShowMoonButton(const std::string& text, bool enabled, MapButtonSprite sprite) {
    map->ShowMoonButton(text, enabled, sprite);
}

void HeadsUpDisplay::ShowMapAlert() { mapAlert->SetActive(true); }

void HeadsUpDisplay::HideMapAlert() { mapAlert->SetActive(false); }

}  // namespace game
