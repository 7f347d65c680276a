/*
 * Builds and updates a row of resource slots. SetupResourcesCounter comes first: it works out the
 * spacing that SetResourcesCount later uses for the row's width, and fills the list that the
 * update methods write to.
 */
#include "game/ui/ResourceRow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/Extensions.h"
#include "game/ui/InterfaceSprites.h"

namespace game {

// Both prefabs must be set beforehand. Call this once, as each call appends COUNT more slots.
void ResourceRow::SetupResourcesCounter() {
    auto* parent = GetGameObject().Parent() ? GetGameObject().Parent()->GetComponent<engine::RectTransform>() : nullptr;
    float parentWidth = parent ? parent->Size().x : 0.0f;
    // A parent 1120 wide gives (1120 - 220) / 9 = 100, so the slots sit at x = 60, 160 and so on
    // up to 960.
    resourceCounterWidth = (parentWidth - 100.0f - 120.0f) / (COUNT - 1);
    for (int i = 0; i < COUNT; ++i) {
        engine::GameObject* textObject = GetScene().Instantiate(*resourceCounterPrefab, &GetGameObject(), false);
        engine::GameObject* iconObject = GetScene().Instantiate(*resourceIconPrefab, &GetGameObject(), false);
        float x = 60.0f + resourceCounterWidth * static_cast<float>(i);
        textObject->GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, 0.0f});
        iconObject->GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, 65.0f});
        auto item = std::make_unique<ResourceItem>(*iconObject->GetComponent<engine::UiImage>(),
                                                   *textObject->GetComponent<engine::Text>(),
                                                   InterfaceSprites::Floor(i).resource);
        item->Hide();
        items.push_back(std::move(item));
    }
    SetResourcesCount(0);
}

// The count is the index of the last slot covered: at a spacing of 100, 0 gives a width of 120,
// room for the first slot, and 2 gives 320.
void ResourceRow::SetResourcesCount(int count) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetSizeDelta({resourceCounterWidth * static_cast<float>(count) + 120.0f, rect->SizeDelta().y});
}

void ResourceRow::UpdateResources(const std::vector<double>& amounts) {
    // Stops at the shorter list, so surplus amounts are ignored.
    for (size_t i = 0; i < amounts.size() && i < items.size(); ++i) items[i]->SetText(Extensions::ToKMB(amounts[i]));
}

void ResourceRow::UpdateResource(int index, double value) {
    // An index outside the built slots throws here, through the checked access in Item.
    ResourceItem& item = Item(index);
    item.SetText(Extensions::ToKMB(value));
    item.Scal();
}

void ResourceRow::HideAll() {
    for (auto& item : items) item->Hide();
}

}  // namespace game
