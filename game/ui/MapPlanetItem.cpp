/*
 * Fills a planet marker's parts and switches its lower half between two states. ShowDisabledText
 * and ShowButton each turn one of the two nodes off and the other on, so after either call a
 * single one is active. AddTo comes first, since the other methods use the part pointers it finds.
 */
#include "game/ui/MapPlanetItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/MenuParts.h"

namespace game {

MapPlanetItem& MapPlanetItem::AddTo(engine::GameObject& marker,
                                    std::array<std::shared_ptr<const engine::Sprite>, 3> faces) {
    auto* item = marker.AddComponent<MapPlanetItem>();
    item->picture = &MenuPart<engine::UiImage>(marker, "Picture");
    item->name = &MenuPart<engine::Text>(marker, "Name");
    item->disabled = &MenuPart<engine::Text>(marker, "Disabled/Text");
    item->button = &MenuPart<engine::Button>(marker, "Button");
    item->buttonText = &MenuPart<engine::Text>(marker, "Button/Label");
    item->buttonSprites = std::move(faces);
    return *item;
}

void MapPlanetItem::Setup(const std::string& nameText, const std::string& disabledText) {
    name->SetText(nameText);
    disabled->SetText(disabledText);
}

void MapPlanetItem::AddListener(std::function<void()> callback) { button->onClick.AddListener(std::move(callback)); }

void MapPlanetItem::ShowDisabledText(const std::string& text) {
    button->GetGameObject().SetActive(false);
    // The parent is switched, not the text itself, so whatever else stands under it shows and
    // hides along with the line.
    disabled->GetGameObject().Parent()->SetActive(true);
    disabled->SetText(text);
}

void MapPlanetItem::ShowButton(bool enabled, const std::string& text, ButtonSprite sprite) {
    disabled->GetGameObject().Parent()->SetActive(false);
    button->interactable = enabled;
    button->GetGameObject().SetActive(true);
    buttonText->SetText(text);
    auto* face = button->GetGameObject().GetComponent<engine::UiImage>();
    // The enum value is the index, so the faces given to AddTo must follow its order; a disabled
    // button ignores `sprite` and takes face 2.
    if (face) face->sprite = buttonSprites[size_t(enabled ? int(sprite) : DISABLED_SPRITE)];
}

bool MapPlanetItem::IsButtonShown() const { return button->GetGameObject().ActiveSelf(); }

}  // namespace game
