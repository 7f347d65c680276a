#pragma once

#include "game/ui/BoostButton.h"

namespace engine {
class GameObject;
class Graphic;
class UiImage;
}  // namespace engine

namespace game {

class PulseButton;

// The four-times speed's button: offered with its flame and a full-size breathing x4 sign, while
// the boost runs dimmed with a smaller sign and the countdown.
class SpeedButton : public BoostButton {
public:
    // Set by the scene.
    engine::GameObject* flame = nullptr;
    engine::UiImage* buttonBackground = nullptr;
    engine::Graphic* xx = nullptr;  // the x4 sign: dimmed with the background
    PulseButton* pulseXx = nullptr;

protected:
    void OfferedLook() override;
    void RunningLook() override;

private:
    void Look(bool offered);
};

}  // namespace game
