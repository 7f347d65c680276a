#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/ui/FigurePreview.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

struct CharacterInfo;

// The tap challenge's end: the title (completed or failed), the reward, and two buttons, the lower
// one showing up a moment later (a second after a win, two after a loss). A won challenge with a
// character shows its card as well: the bonus or upgrade heading, name, rank, description and a
// figure of it in its skin. The buttons report to the caller with the point of the reward text,
// from where the coins fly; the caller hides the popup. After a press the buttons rest for a moment,
// so a quick second tap asks for nothing more while the game acts on the first.
class TapChallengePopup : public engine::Component {
public:
    using Pressed = std::function<void(glm::vec2)>;

    static constexpr glm::vec2 CARD_SIZE_AND_Y{900, -200};  // height and first y with the card
    static constexpr glm::vec2 PLAIN_SIZE_AND_Y{460, -140};  // without it
    static constexpr float RISE = 20;                        // it moves up this far as it opens
    static constexpr float MOVE_TIME = 0.5f;
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float HIDE_TIME = 0.3f;
    static constexpr float HIDE_Y = -100;
    static constexpr float TITLE_CARD_Y = 470;
    static constexpr float TITLE_PLAIN_Y = 300;
    static constexpr float RANK_STEP = 26;
    static constexpr float BOTTOM_ALPHA = 0.75f;
    static constexpr float REOPEN_DELAY = 0.5f;  // a press left open takes presses again after this

    // Set by the scene (Bind finds them in the panel).
    engine::RectTransform* rect = nullptr;
    engine::Text* text = nullptr;  // the reward
    engine::Button* topButton = nullptr;
    engine::Button* bottomButton = nullptr;
    engine::Text* topButtonText = nullptr;
    engine::Text* bottomButtonText = nullptr;
    engine::RectTransform* title = nullptr;  // the title's ribbon
    engine::Text* topText = nullptr;
    std::array<engine::Color, 2> topTextColors{};  // a win's, a loss's
    engine::GameObject* characterContainer = nullptr;
    engine::Text* bonusText = nullptr;
    engine::Text* nameText = nullptr;
    engine::UiImage* rank = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::UiImage* preview = nullptr;  // shows the figure's camera
    std::vector<std::shared_ptr<const engine::Sprite>> rankSprites;  // by rank

    // Adds the popup to the root of its panel ("tap_challenge_popup"), finds its parts, the rank
    // pictures and makes the figure's camera; throws naming what is missing.
    static TapChallengePopup& Bind(engine::GameObject& panel);
    // The person's and the cat's figures the card dresses, made by the scene.
    void SetFigures(engine::GameObject* human, engine::GameObject* cat);

    // Fills and opens the popup; `closed` runs once it has gone after Hide.
    void Show(bool win, double reward, std::shared_ptr<const CharacterInfo> character, int level, Pressed top,
              Pressed bottom, std::function<void()> closed);
    // Shrinks it away; a second call does nothing.
    void Hide();
    bool IsShown() const { return shown; }
    // Presses as a tap makes them: nothing while hidden or without a callback.
    void PressTop();
    void PressBottom();
    // The figure the card shows, null without a card.
    engine::GameObject* ShownFigure() const;
    const FigurePreview& Figures() const { return figures; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void FillTexts(bool win, double reward, int level);
    void FillCard(const CharacterInfo& character, int level);
    void Press(const Pressed& action);
    engine::Routine ShowBottomButton(float delay);
    engine::Routine Reopen();

    Pressed topAction;
    Pressed bottomAction;
    std::function<void()> closed;
    float timeForNextButton = 1;
    bool shown = false;
    engine::RoutineHandle bottomRoutine;
    engine::RoutineHandle reopenRoutine;
    bool resting = false;  // a press was just made
    engine::Tween moveTween;
    engine::Tween scaleTween;
    engine::Tween titleTween;
    engine::Tween titleFade;
    engine::Tween labelFade;
    FigurePreview figures;
};

}  // namespace game
