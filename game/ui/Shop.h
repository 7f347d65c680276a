#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ShopItem;

// The shop, where gems buy things: free gems for a rewarded video, three packs of coins, three of
// floors built at once and three boosters of double speed. It only shows the offers, with their
// amounts worked out afresh at every opening, and hands the player's choice to the level
// controller, which takes the gems and gives the goods. While it is open the display's currency bar
// is lifted into it, so the coin and gem counters stay in sight over its backdrop.
class Shop : public engine::Component {
public:
    // Where the shop was opened from; only reported.
    enum class ScrollToPlace { GEMS = 0, COINS = 1, MAIN = 2 };
    static constexpr int PACKS = 3;

    // Set by Bind from the panel.
    engine::GameObject* background = nullptr;
    engine::Button* close = nullptr;
    engine::Button* freeGems = nullptr;
    std::array<ShopItem*, PACKS> buyInstantCoins{};
    std::array<ShopItem*, PACKS> buyInstantFloors{};
    std::array<ShopItem*, PACKS> buyBooster{};
    engine::Text* getText = nullptr;
    engine::Text* freeTitle = nullptr;
    engine::Text* instantCoinsTitle = nullptr;
    engine::Text* instantFloorsTitle = nullptr;
    engine::Text* boostersTitle = nullptr;
    // The display's currency bar (the coin and gem counters), lifted into the shop while it is open.
    std::vector<engine::GameObject*> topContainer;

    // Adds the shop to the root of its panel ("shop"), finds its parts and wires its buttons;
    // throws naming a missing part.
    static Shop& Bind(engine::GameObject& panel, std::vector<engine::GameObject*> topContainer);
    static const char* PlaceName(ScrollToPlace place);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Opens the shop; opening it again while it is open only plays the sound and reports again.
    void Open(ScrollToPlace place);
    // Puts the currency bar back where it was, closes the shop and drops a video still awaited.
    void Close();
    bool IsOpen() const;
    void Localize();

    // Where the last pressed row's button is on the screen: the reward flies from there.
    glm::vec2 lastClickedItem{0.0f};

private:
    void Wire();
    void Pressed(engine::Button& button);
    void ShowPrices();
    void ShowAmounts();

    // Where each part of the bar belongs when the shop is closed, in the order of their places.
    struct Place {
        engine::GameObject* part;
        engine::GameObject* parent;
        int siblingIndex;
    };
    std::vector<Place> originalTopContainerPlaces;
    std::array<engine::Text*, PACKS> floorsCounts{};
    engine::Text* freeGemsCount = nullptr;
    bool localized = false;
};

}  // namespace game
