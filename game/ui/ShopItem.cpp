/*
 * Finds a shop row's button, caption and top line once, in Bind, and keeps plain pointers to them;
 * SetTopText relies on Bind having run.
 */
#include "game/ui/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/MenuParts.h"

namespace game {

ShopItem& ShopItem::Bind(engine::GameObject& row) {
    auto* item = row.AddComponent<ShopItem>();
    item->button = &MenuPart<engine::Button>(row, "Button");
    item->price = &MenuPart<engine::Text>(row, "Button/Label");
    item->topText = &MenuPart<engine::Text>(row, "Top");
    return *item;
}

void ShopItem::SetTopText(const std::string& text) { topText->SetText(text); }

}  // namespace game
