// The controls of scroll mode on the heads-up display: the view button, whose picture tells what a
// press does (look down the building, come back up, leave) and whose badge counts the floors above
// the view, the column of menu buttons that the screens add their buttons to, and the tuning panel.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/IntegerToString.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/InterfaceSprites.h"
#include "game/ui/MenuButtons.h"
#include "game/ui/MenuParts.h"
#include "game/ui/Sliders.h"

namespace game {

void HeadsUpDisplay::BindControls(engine::GameObject& hud) {
    engine::Button& view = MenuPart<engine::Button>(hud, "SafeArea/View");
    view.onClick.AddListener([] {
        if (Controller::levels) Controller::levels->ViewClicked();
    });
    viewButton = view.GetComponent<engine::RectTransform>();
    viewButtonIcon = &MenuPart<engine::UiImage>(hud, "SafeArea/View/Icon");
    viewButtonTextBackground = &MenuPart<engine::UiImage>(hud, "SafeArea/View/Badge").GetGameObject();
    viewButtonText = &MenuPart<engine::Text>(hud, "SafeArea/View/Badge/Text");
    scrollIcons = {InterfaceSprites::Get("icon_eye"), InterfaceSprites::Get("icon_up"), InterfaceSprites::Get("icon_exit")};
    menuColumn = &MenuPart<engine::RectTransform>(hud, "SafeArea/MenuButtons");
    menuButtons = menuColumn->GetGameObject().AddComponent<MenuButtons>();

    engine::GameObject* panel = InterfacePanels::Build(GetScene(), "debug_sliders", &hud);
    debugSliders = panel->AddComponent<Sliders>();
    debugSliders->time = &MenuPart<engine::Slider>(*panel, "Time");
    debugSliders->taps = &MenuPart<engine::Slider>(*panel, "Taps");
    debugSliders->timeText = &MenuPart<engine::Text>(*panel, "TimeValue");
    debugSliders->tapsText = &MenuPart<engine::Text>(*panel, "TapsValue");
    debugSliders->Bind();
}

void HeadsUpDisplay::SetScrollIcon(ScrollIcon icon, int counter) {
    auto index = static_cast<size_t>(icon);
    if (index < scrollIcons.size()) viewButtonIcon->sprite = scrollIcons[index];
    bool badge = icon == ScrollIcon::UP && counter > 0;
    if (badge) viewButtonText->SetText(counter < 100 ? IntegerToString::Get(counter) : "99+");
    if (viewButtonTextBackground->ActiveSelf() != badge) viewButtonTextBackground->SetActive(badge);
}

engine::Button& HeadsUpDisplay::AddMenuButton(const std::string& name, const std::string& icon) {
    return menuButtons->Add(name, icon);
}

}  // namespace game
