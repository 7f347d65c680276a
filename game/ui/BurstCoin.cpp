/*
 * Moves one icon along a two-part path computed from elapsed time. Begin places it, hidden if it
 * has a delay; Update uses up the delay, advances elapsed and has Apply set position and scale.
 * The object is destroyed once the flight is over and no callback is left to call.
 */
#include "game/ui/BurstCoin.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace game {

glm::vec2 BurstCoin::PositionAt(float t) const {
    float springShare = std::clamp(t / SPRING_TIME, 0.0f, 1.0f);
    glm::vec2 sprung = start + spring * engine::EaseValue(engine::Ease::OUT_QUAD, springShare) +
                       glm::vec2(0.0f, rise) * engine::EaseValue(engine::Ease::IN_QUAD, springShare);
    // Past this point the spring is complete and sprung stays fixed, so the flight starts exactly
    // where the spring ended. At t = 0.75 flyShare is 0.5, which the sine ease turns into about
    // 29% of the way.
    if (t <= SPRING_TIME) return sprung;
    float flyShare = std::clamp((t - SPRING_TIME) / (FLIGHT_TIME - SPRING_TIME), 0.0f, 1.0f);
    return glm::mix(sprung, destination, engine::EaseValue(engine::Ease::IN_SINE, flyShare));
}

void BurstCoin::Begin() {
    // A delayed icon stays hidden (its picture off) until its flight starts.
    image = GetComponent<engine::UiImage>();
    if (image) image->SetEnabled(delay <= 0);
    Apply();
}

void BurstCoin::Apply() {
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetPosition(glm::vec3(PositionAt(elapsed), 0.0f));
    float scaleShare = engine::EaseValue(engine::DEFAULT_EASE, std::min(elapsed / FLIGHT_TIME, 1.0f));
    GetTransform().SetLocalScale(glm::vec3(1.0f + (endScale - 1.0f) * scaleShare));
}

void BurstCoin::Update() {
    float delta = engine::Time::DeltaTime();
    if (delay > 0) {
        delay -= delta;
        if (delay > 0) return;
        // With 0.01 s of delay left, a 0.016 s frame gives the flight its remaining 0.006 s, so
        // staggered icons keep their spacing at any frame rate.
        delta = -delay;  // the part of this frame after the delay
        delay = 0;
        if (image) image->SetEnabled(true);
    }
    elapsed += delta;
    Apply();
    if (callback && elapsed >= CALLBACK_TIME) {
        // Moved out and cleared first so that it runs once; the empty member also lets the test
        // below destroy the icon in this same frame.
        std::function<void()> once = std::move(callback);
        callback = nullptr;
        once();
    }
    if (!callback && elapsed >= FLIGHT_TIME) GetScene().Destroy(&GetGameObject());
}

}  // namespace game
