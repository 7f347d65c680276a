/*
 * Wires one tab of the upgrade menu and recolours it as the selection moves. AddTo finds the
 * parts, Init fills them, and then the menu calls Select or Deselect on the tab.
 */
#include "game/ui/FloorTypeRectangle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/MenuParts.h"

namespace game {

FloorTypeRectangle* FloorTypeRectangle::AddTo(engine::GameObject& tab) {
    auto* rectangle = tab.AddComponent<FloorTypeRectangle>();
    rectangle->button = &MenuPart<engine::Button>(tab, "");
    rectangle->image = &MenuPart<engine::UiImage>(tab, "");
    rectangle->text = &MenuPart<engine::Text>(tab, "Label");
    return rectangle;
}

void FloorTypeRectangle::Init(const std::string& name, std::shared_ptr<const engine::Sprite> icon,
                              const std::array<engine::Color, 2>& colors, std::function<void()> onClick) {
    text->SetText(name);
    engine::GameObject& self = GetGameObject();
    // The picture is optional: a tab without a child, or whose first child has no image, keeps
    // just its caption.
    if (self.ChildCount() > 0) {
        if (auto* picture = self.GetChild(0).GetComponent<engine::UiImage>()) picture->sprite = std::move(icon);
    }
    button->onClick.AddListener(std::move(onClick));
    // The tints are only stored here; the background changes at the next Select or Deselect.
    tints = colors;
}

void FloorTypeRectangle::Select() {
    selected = true;
    Tint(0);
}

void FloorTypeRectangle::Deselect() {
    selected = false;
    Tint(1);
}

// Entry 0 is the selected look and entry 1 the unselected one, in both arrays.
void FloorTypeRectangle::Tint(int entry) {
    image->color = tints[size_t(entry)];
    text->color = buttonTextTints[size_t(entry)];
}

}  // namespace game
