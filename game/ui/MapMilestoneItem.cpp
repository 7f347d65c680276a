/*
 * Fills a copied milestone marker: AddTo finds its parts, Setup writes the text and keeps both
 * pictures, and SetEnabled puts one of them on the icon, so the three are called in that order.
 */
#include "game/ui/MapMilestoneItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/ui/MenuParts.h"

namespace game {

MapMilestoneItem& MapMilestoneItem::AddTo(engine::GameObject& marker) {
    auto* item = marker.AddComponent<MapMilestoneItem>();
    item->icon = &MenuPart<engine::UiImage>(marker, "Icon");
    item->text = &MenuPart<engine::Text>(marker, "Text");
    return *item;
}

void MapMilestoneItem::Setup(int floors, const std::string& milestoneName, std::shared_ptr<const engine::Sprite> coloured,
                             std::shared_ptr<const engine::Sprite> grey) {
    // The floor count goes on its own smaller, light blue line above the name through rich text
    // tags.
    text->SetText("<size=30><color=#ABECFF>" + LocalizationHelper::GetFloorsCountText(floors) + "</color></size>\n" +
                  milestoneName);
    // The order matters: SetEnabled takes entry 0 for reached and 1 for not reached. The icon
    // itself does not change until that call.
    sprites = {std::move(coloured), std::move(grey)};
}

void MapMilestoneItem::SetEnabled(bool on) {
    enabled = on;
    icon->sprite = sprites[on ? 0 : 1];
}

}  // namespace game
