/*
 * Builds each menu button from the "menu_button" panel, gives it its picture and keeps it in a
 * list whose length is the next free place.
 */
#include "game/ui/MenuButtons.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/InterfacePanels.h"
#include "game/ui/InterfaceSprites.h"

namespace game {

engine::Button& MenuButtons::Add(const std::string& name, const std::string& icon) {
    // Both checks come before Build, so a throw leaves the column as it was.
    if (GetGameObject().Find(name)) throw std::runtime_error("the menu buttons' column has a button '" + name + "' already");
    auto sprite = InterfaceSprites::Get(icon);
    if (!sprite) throw std::runtime_error("menu button '" + name + "': no picture 'ui/" + icon + "'");
    engine::GameObject* button = InterfacePanels::Build(GetScene(), "menu_button", &GetGameObject());
    button->SetName(name);
    // Count() is read before push_back: the first button stands at y -85, the second at -255.
    button->GetComponent<engine::RectTransform>()->SetAnchoredPosition({CENTRE_X, PlaceY(Count())});
    button->Find("Icon")->GetComponent<engine::UiImage>()->sprite = std::move(sprite);
    buttons.push_back(button);
    return *button->GetComponent<engine::Button>();
}

}  // namespace game
