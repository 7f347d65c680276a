#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/ResourceItem.h"

namespace engine {
class GameObject;
}

namespace game {

// The row of resource counters at the top of the screen, one slot per floor type (and two spare):
// a slot shows once its type opens, and the row's backing grows to the highest open slot.
class ResourceRow : public engine::Component {
public:
    static constexpr int COUNT = 10;

    // Templates of one amount text and one icon, set by the scene.
    engine::GameObject* resourceCounterPrefab = nullptr;
    engine::GameObject* resourceIconPrefab = nullptr;

    // Builds the slots inside this object's rectangle, spread over its parent's width, all hidden.
    void SetupResourcesCounter();
    // Makes the row span from the first slot to slot `count`.
    void SetResourcesCount(int count);
    float ResourceCounterWidth() const { return resourceCounterWidth; }

    ResourceItem& Item(int index) { return *items.at(static_cast<size_t>(index)); }
    int Built() const { return static_cast<int>(items.size()); }
    // Every slot's amount, without pops.
    void UpdateResources(const std::vector<double>& amounts);
    // One slot's amount, with a pop.
    void UpdateResource(int index, double value);
    void HideAll();

private:
    std::vector<std::unique_ptr<ResourceItem>> items;
    float resourceCounterWidth = 1;
};

}  // namespace game
