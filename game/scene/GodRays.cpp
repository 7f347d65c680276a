#include "game/scene/GodRays.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/foundation/Extensions.h"

namespace game {

void GodRays::Start() { image_ = GetGameObject().GetComponent<engine::Graphic>(); }

void GodRays::LateUpdate() {
    auto t = static_cast<float>(engine::Time::GameTime());
    float s1 = Extensions::Sin01(t * alphaSpeed + startAlpha);
    float s2 = Extensions::Sin01(t * scaleSpeed + startScale);
    float s3 = Extensions::Sin01(t * colorSpeed);
    GetTransform().SetLocalScale(glm::vec3(fromScale + s2 * (toScale - fromScale)));
    if (!image_) return;
    float k = sign ? s3 : 1.0f - s3;
    image_->color = engine::Color(1.0f, 0.7f * k, 0.0f, fromAlpha + s1 * (toAlpha - fromAlpha));
}

void GodRays::FadeIn(float from, float to) {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    StartFade(0.0f, 0.0f, from, to);
}

void GodRays::FadeOut() {
    if (!GetGameObject().ActiveSelf()) return;
    StartFade(fromAlpha, toAlpha, 0.0f, 0.0f);
}

void GodRays::Set(float from, float to) { StartFade(fromAlpha, toAlpha, from, to); }

void GodRays::StartFade(float a0, float b0, float a1, float b1) {
    StopRoutine(fade_);
    // Refused on an inactive object: a Set there changes nothing.
    fade_ = StartRoutine(BandFade(a0, b0, a1, b1));
}

engine::Routine GodRays::BandFade(float a0, float b0, float a1, float b1) {
    fromAlpha = a0;
    toAlpha = b0;
    // Each frame the band moves a growing share of what is left: it reaches the end band when the
    // share reaches 1, after about a second.
    float u = 0.0f;
    do {
        u = std::min(u + engine::Time::DeltaTime(), 1.0f);
        fromAlpha = glm::mix(fromAlpha, a1, u);
        toAlpha = glm::mix(toAlpha, b1, u);
        co_await engine::NextFrame();
    } while (u < 1.0f);
    // Only the band's top is tested: a band ending on (x, 0) shows nothing.
    if (b1 == 0.0f) GetGameObject().SetActive(false);
}

}  // namespace game
