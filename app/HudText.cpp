/*
 * Makes anchored text objects and fetches their words so that a missing table or a failing lookup
 * gives a fallback instead of an exception.
 */
#include "app/HudText.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"

namespace app {

namespace {
constexpr engine::Color SHADOW{0.0f, 0.0f, 0.0f, 0.6f};
}  // namespace

engine::Text* AddHudText(engine::GameObject& canvas, const char* name, const HudTextPlace& place) {
    engine::GameObject* object = canvas.GetScene().CreateObject(name, &canvas);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(place.anchor, place.anchor);
    // The pivot equals the anchor, so the position is measured between matching points of box and
    // canvas: with anchor (0, 1), from top-left corner to top-left corner.
    rect->SetPivot(place.anchor);
    rect->SetAnchoredPosition(place.position);
    rect->SetSizeDelta(place.box);
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = place.size;
    text->align = place.align;
    text->verticalAlign = place.verticalAlign;
    text->shadowColor = SHADOW;
    return text;
}

std::string WordsOr(const std::function<std::string()>& build, std::string fallback) {
    if (!game::Controller::localization) return fallback;
    try {
        return build();
    } catch (const std::exception& error) {
        // Kept for the whole process and keyed by the message text, so each different message is
        // logged once.
        static std::set<std::string> reported;
        if (reported.insert(error.what()).second) engine::Log::Error("hud: {}", error.what());
        return fallback;
    }
}

std::string HudWords(const std::string& key) {
    // The table is dereferenced only inside the callable, which WordsOr runs after it has checked
    // the pointer.
    return WordsOr([&key] { return (*game::Controller::localization)[key]; }, key);
}

}  // namespace app
