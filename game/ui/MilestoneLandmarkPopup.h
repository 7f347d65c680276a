#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenSequence.h"
#include "game/core/Landmark.h"
#include "game/core/Milestones.h"
#include "game/ui/MilestoneIcons.h"
#include "game/ui/PopupMotion.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// The popup of a reached milestone (its picture between the previous and the next one, and the
// phrase that it is reached) or of a reached landmark (its picture, name and description), with
// the gems it pays. Its one button collects: the reward callback hears where the reward line is,
// and the popup shrinks away and then ends its turn in the popup queue. The button takes one press
// per showing, so a second tap while it shrinks pays nothing more.
class MilestoneLandmarkPopup : public engine::Component {
public:
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float HIDE_TIME = 0.3f;
    static constexpr float LOW_Y = -100.0f;

    using Clicked = std::function<void(glm::vec2)>;

    // Set by the scene (Bind finds them in the panel).
    engine::Button* button = nullptr;
    engine::Text* coins = nullptr;  // the reward line, where the reward flies from
    engine::UiImage* previous = nullptr;
    engine::UiImage* current = nullptr;
    engine::UiImage* next = nullptr;
    engine::Text* text = nullptr;
    engine::Text* reward = nullptr;
    engine::GameObject* landmarkTexts = nullptr;
    engine::Text* landmarkName = nullptr;
    engine::Text* landmarkDescription = nullptr;
    engine::GameObject* landmarkIconContainer = nullptr;
    engine::UiImage* landmarkIcon = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Text* higherThanText = nullptr;
    // The pictures (MilestoneIcons by default): medium and big by milestone id, landmarks by id - 200.
    MilestoneIcons::Sprites mediumIcons;
    MilestoneIcons::Sprites bigIcons;
    MilestoneIcons::Sprites landmarkIcons;

    // Adds the popup to the root of its panel ("milestone_popup"), finds its parts and takes the
    // pictures of MilestoneIcons; throws naming what is missing.
    static MilestoneLandmarkPopup& Bind(engine::GameObject& panel);

    void Start() override;
    void OnEnable() override;

    void Show(const Milestones::Milestone& milestone, Clicked clicked, std::function<void()> closed);
    void Show(const Landmark& landmark, Clicked clicked, std::function<void()> closed);
    void Localize();

    bool IsShown() const { return shown; }
    // The confirm button's action, as a tap on it runs it.
    void PopupClosed();

private:
    void SetReward(int gems);
    void Open(Clicked clicked, std::function<void()> closed);
    void Hide();
    void PlayIcon(engine::Transform& icon);

    Clicked clicked;
    std::function<void()> closed;
    PopupMotion::Slide slide;
    engine::TweenSequence iconSequence;
    bool shown = false;
    bool localized = false;
};

}  // namespace game
