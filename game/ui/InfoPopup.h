#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class Button;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// A popup of the modal queue with a title, a picture, a text, a reward line and up to three
// buttons: the milestone and landmark popups, the tap challenge's end and the offline earnings
// offer use it. It pops in, and on Hide shrinks away and then ends its turn in the queue, once.
// While it hides, and once one of its buttons closed it, its buttons take no more presses.
class InfoPopup : public engine::Component {
public:
    static constexpr int BUTTONS = 3;
    static constexpr float REOPEN_DELAY = 0.5f;  // a press left open takes presses again after this
    enum class Look { GREEN, PURPLE, GREY };

    struct Choice {
        std::string label;
        Look look = Look::GREEN;
        // Called with the screen point of the reward line, from where a reward flies.
        std::function<void(glm::vec2)> press;
        float delay = 0;     // seconds before the button shows
        bool closes = false;  // the press also hides the popup
    };
    struct Content {
        std::string title;
        engine::Color header = engine::Color::Parse("#4CD964");
        std::shared_ptr<const engine::Sprite> icon;
        std::string body;
        std::string reward;
        std::vector<Choice> choices;
    };

    // Set by the scene.
    engine::UiImage* header = nullptr;
    engine::Text* title = nullptr;
    engine::UiImage* icon = nullptr;
    engine::Text* body = nullptr;
    engine::Text* reward = nullptr;
    std::array<engine::Button*, BUTTONS> buttons{};
    std::array<engine::Text*, BUTTONS> labels{};
    std::array<std::shared_ptr<const engine::Sprite>, 3> looks;  // green, purple and grey faces

    // Fills and shows the popup; `closed` ends its turn when it has hidden.
    void Show(Content content, std::function<void()> closed);
    // Shrinks the popup away, then calls the closed action; a second call does nothing.
    void Hide();
    // A press of button `index` as a tap would make it: nothing while the button is off or hidden.
    void PressButton(int index);
    // The buttons shown now, and the screen point of one's centre.
    int ShownButtons() const;
    glm::vec2 ButtonPoint(int index) const;
    bool IsShown() const { return shown; }
    glm::vec2 RewardPoint() const;

    void Start() override;

private:
    void Press(int index);
    void SetButtonsInteractable(bool on);
    void Fill(const Content& content);

    Content content;
    std::function<void()> closed;
    bool shown = false;
    uint64_t showing = 0;  // counts the shows, so a late re-enable cannot reach the next popup
    bool wired = false;
    engine::Tween scaleTween;
};

}  // namespace game
