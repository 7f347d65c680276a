#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// One rising text line of the game screen: it rises 50 units into its place while it fades in,
// stays three seconds, rises another 50 units while it fades out and hides itself. The display
// keeps four for the floor-built and evolve lines; a line can stand lower than its place by an
// offset, when the line above it took two rows. A one-row line wider than its box (a long tier name
// in a long language) is drawn smaller to fit it, so that it never runs under the height bar or the
// buttons beside it.
class NewLevel : public engine::Component {
public:
    static constexpr float SPEED = 2.0f;   // fading in and out takes 1 / SPEED seconds
    static constexpr float MAX = 50.0f;    // each rise, in canvas units
    static constexpr float HOLD_END = 4.0f;
    static constexpr float END = 5.0f;

    // Sets the text and restarts the run from 50 units below the place, keeping the offset.
    void Show(std::string_view text);
    // The same with a new offset from the place.
    void Show(std::string_view text, float yOffset);

    // The line's text component.
    engine::Text& Label();
    float YOffset() const { return yOffset; }
    float Time() const { return time; }

    void Awake() override;
    void Update() override;

private:
    void Place(float y, float alpha);
    void FitToBox();

    glm::vec2 position{0.0f};  // the rest position: the anchored position when the line was made
    engine::RectTransform* rectTransform = nullptr;
    engine::Text* text = nullptr;
    float fontSize = 0;  // the size the panel gave, which a fitting line keeps
    float yOffset = 0;
    float time = 0;
    bool isIdle = false;  // the fade-in has ended and the hold has not put the line in place yet
};

}  // namespace game
