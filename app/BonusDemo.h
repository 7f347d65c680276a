#pragma once

#include <string>

#include "engine/core/Component.h"

namespace app {

// Plays one bonus scene (`--bonus NAME`) once the building stands: the caged cat or the golden
// chest (free) set down where the camera looks, or one of the teacher's offers, so every scene can
// be looked at (and photographed) without building up to the floor that brings it.
class BonusDemo : public engine::Component {
public:
    static constexpr float DELAY = 2.0f;  // seconds of game time after the location opened

    std::string scene;

    void Update() override;

private:
    void Play();
    engine::GameObject* Prop(const std::string& model);
    float waited = 0;
    bool played = false;
};

}  // namespace app
