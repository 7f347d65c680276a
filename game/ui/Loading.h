#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// The full-screen panel shown while the game waits (a location loading, the time being asked for
// after a pause): the word for loading with dots that grow every half second. It hides itself 30
// seconds after it was shown, whoever forgets to hide it.
class Loading : public engine::Component {
public:
    static constexpr float MAX_TIME = 30.0f;
    static constexpr float DOT_TIME = 0.5f;

    engine::Text* text = nullptr;  // set by the scene

    void Show();
    void Hide();

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Dots();

    float time = 0;
    engine::RoutineHandle textCoroutine;
};

}  // namespace game
