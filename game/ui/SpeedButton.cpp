/*
 * Switches the button between its two looks through one helper that sets flame, opacity and sign
 * scale for both cases, so nothing of the previous look remains after a change.
 */
#include "game/ui/SpeedButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiImage.h"
#include "game/ui/PulseButton.h"

namespace game {

void SpeedButton::OfferedLook() {
    Look(true);
}

void SpeedButton::RunningLook() {
    Look(false);
}

void SpeedButton::Look(bool offered) {
    if (flame) flame->SetActive(offered);
    float alpha = offered ? 1.0f : 0.5f;
    for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(buttonBackground), xx}) {
        if (graphic) graphic->color.a = alpha;
    }
    if (pulseXx) pulseXx->scaleFactor = offered ? 1.0f : 0.6f;
}

}  // namespace game
