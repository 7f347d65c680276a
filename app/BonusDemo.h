#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {
class LevelsController;
}

namespace app {

// Plays one bonus scene (`--bonus NAME`) once the building stands: the caged cat, the golden chest
// (free) or the end portal's frames set down where the camera looks, or one of the teacher's offers, so every scene can
// be looked at (and photographed) without building up to the floor that brings it. The small chest
// is not a scene: the next chest block the building hands out becomes one.
class BonusDemo : public engine::Component {
public:
    static constexpr float DELAY = 2.0f;  // seconds of game time after the location opened

    std::string scene;

    void Update() override;

private:
    void Play();
    void PlayPortal(game::LevelsController& levels);
    static void PlayBoosts(game::LevelsController& levels);
    // The bonus floor's character of that layout, unless the building already picked one.
    static void PickCharacter(game::LevelsController& levels, const std::string& layout);
    engine::GameObject* Prop(const std::string& model);
    float waited = 0;
    bool played = false;
};

}  // namespace app
