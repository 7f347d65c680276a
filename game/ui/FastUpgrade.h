#pragma once

#include <array>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class ClickAndHold;
class Scaler;
class TypeFloor;

// The fast upgrade button of the main screen: the next step of the floor type that is cheapest to
// upgrade, with what it adds and its price; a tap does one step and holding repeats steps. When the
// price is not covered and a video pays the step, the price gives way to the video sign and holding
// does not repeat. It redraws at most once a frame, late in the frame, after the level controller
// told it of a change.
class FastUpgrade : public engine::Component {
public:
    enum Look { UPGRADE = 0, EVOLVE = 1, UNLOCK = 2, NOT_AVAILABLE = 3 };

    // Set by the scene.
    engine::UiImage* fastUpgrade = nullptr;  // the button's picture
    engine::Text* fastUpgradeTitle = nullptr;
    engine::Text* fastUpgradeProfits = nullptr;
    engine::UiImage* profitsIcon = nullptr;
    engine::Text* fastUpgradeMoney = nullptr;
    engine::UiImage* fastUpgradeIcon = nullptr;
    engine::Text* fastUpgradeLevel = nullptr;
    engine::Text* textOnButton = nullptr;
    std::array<std::shared_ptr<const engine::Sprite>, 4> upgradeButtonSprites;
    engine::Color upgradeColor{0.35f, 0.9f, 0.4f, 1};  // the gains of an upgrade step
    engine::Color evolveColor{0.8f, 0.29f, 1.0f, 1};   // and of an evolve step

    // The button's object, which the tutorial points at.
    engine::GameObject& Button() const;
    ClickAndHold* Hold() const { return hold; }

    // Stores the offered type, the level multiplier and whether a video pays the step; the button
    // redraws late in the frame.
    void UpdateItem(TypeFloor* min, double pointsMultiplier, bool isAd);
    // One action of the button: the level controller makes the step; the texts pop.
    void Clicked();

    void Start() override;
    void LateUpdate() override;

private:
    void Redraw();

    ClickAndHold* hold = nullptr;
    std::array<Scaler*, 4> upgradeScalers{};
    TypeFloor* min = nullptr;
    double pointsMultiplier = 1;
    bool ugradeInvalidate = false;
    bool isAd = false;
};

}  // namespace game
