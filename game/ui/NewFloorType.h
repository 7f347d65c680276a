#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace engine {
class Graphic;
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace game {

// The short celebration of a floor type opened for the first time: its big picture before a disc
// in the type's colour and turning rays, a heading, the type's name, the resource it gives and the
// coins one floor of it earns come in one after another, stay about two seconds and fade out. It
// needs no tap and blocks nothing; it closes by itself 3.8 s after it starts.
class NewFloorType : public engine::Component {
public:
    static constexpr float END_AT = 3.4f;
    static constexpr float FADE_OUT = 0.4f;

    // Set by the scene.
    engine::UiImage* icon = nullptr;
    engine::Text* text = nullptr;
    engine::Text* name = nullptr;
    engine::Text* gives = nullptr;
    engine::Text* coins = nullptr;
    engine::UiImage* rays = nullptr;
    engine::UiImage* back = nullptr;

    // Shows the popup for a type: its big picture, name, light and strong colours (hex), index and
    // one floor's coins as number text.
    void StartAnim(std::shared_ptr<const engine::Sprite> picture, const std::string& typeName, const std::string& color,
                   const std::string& colorBack, int index, const std::string& count);
    // The heading in the player's language.
    void Localize();

    void Start() override;

private:
    void ComeIn(engine::Graphic& part, float at);
    void FadeAway(engine::Graphic& part, engine::Ease ease, bool hidesPopup);

    bool started = false;
};

}  // namespace game
