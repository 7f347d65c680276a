#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class Button;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

// The game's own five-star rating popup, shown through the popup queue where the system's review
// prompt is not used. Five stars send the player to the game's store page; fewer only light the
// stars and turn the close button into OK; closing reports the stars chosen.
class AndroidRateUsPopup : public engine::Component {
public:
    static constexpr int STARS = 5;
    static constexpr const char* STORE_PAGE = "market://details?id=";

    // Set by the scene.
    std::shared_ptr<const engine::Sprite> rateUsSprite;       // a lit star
    std::shared_ptr<const engine::Sprite> rateUsBlackSprite;  // an unlit star
    std::array<engine::Button*, STARS> buttons{};              // one star to five
    engine::Button* button = nullptr;                          // closes the popup
    engine::Text* buttonText = nullptr;
    engine::Text* rateUsTitle = nullptr;
    engine::Text* rateUsDescription = nullptr;
    // The application's identifier in the store (a setting) and how the store page is opened.
    std::string applicationId = "com.brickspire.game";
    std::function<void(const std::string&)> openUrl;

    // Stores `onClosed`, resets the stars chosen and pops the popup in.
    void Show(std::function<void()> onClosed);
    // Shrinks it away and then calls the closed action; reports the stars chosen at once. A
    // second call, or a press while it hides, does nothing.
    void Hide();
    // The stars' action, as a press of star `number` (1 to 5) makes it.
    void ClickStar(int number);
    int LastNumber() const { return lastNumber; }
    bool IsShown() const { return shown; }

    void Start() override;
    void OnEnable() override;

private:
    void Localize();

    std::function<void()> closed;
    int lastNumber = 0;
    bool shown = false;
    bool wired = false;
    engine::Tween scaleTween;
};

}  // namespace game
