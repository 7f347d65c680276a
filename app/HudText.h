#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/TextLayout.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace app {

// Where a text of the stand-in display sits: pinned by `anchor` (0..1 of the screen) at `position`
// from it, in a box of `box` units.
struct HudTextPlace {
    glm::vec2 anchor{0.0f, 1.0f};
    glm::vec2 position{0.0f};
    float size = 40.0f;
    engine::TextAlign align = engine::TextAlign::LEFT;
    engine::TextVerticalAlign verticalAlign = engine::TextVerticalAlign::TOP;
    glm::vec2 box{1045.0f, 400.0f};
};

// A text object under `canvas`, with a drop shadow so it stays readable over bright blocks.
engine::Text* AddHudText(engine::GameObject& canvas, const char* name, const HudTextPlace& place);

// The text `build` makes from the player's words, or `fallback` when there is no table or the
// table lacks a word, so a missing word never stops the game. Every table must hold every word the
// game asks for, so a lacking one is logged as an error, once per message since the display asks
// again every frame.
std::string WordsOr(const std::function<std::string()>& build, std::string fallback);

// The player's words for a localization key; the key itself when there is no table or no such text.
std::string HudWords(const std::string& key);

}  // namespace app
