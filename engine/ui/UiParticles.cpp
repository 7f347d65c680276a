/*
 * Simulates particles in the graphic's own space and draws each as a turned quad. Play seeds the
 * generator and emits the burst; Update ages, moves and removes particles, then emits what the
 * rate owes. Both go through Emit, which stops at maxParticles, and Populate only reads the
 * result.
 */
#include "engine/ui/UiParticles.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiParticles::Play() {
    // The frame count makes plays in different frames differ. Particles already in flight are
    // kept.
    random_.Seed(seed + uint32_t(Time::FrameCount()));
    emitting_ = true;
    emittedFor_ = 0.0f;
    owed_ = 0.0f;
    Emit(burst);
}

void UiParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticles::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

// Each particle starts at a random point of the rectangle (its centre when it has no size).
void UiParticles::Emit(int count) {
    auto* rect = GetComponent<RectTransform>();
    UiRect area = rect ? rect->Rect() : UiRect{};
    // Particles over the limit are dropped, not postponed, since Update has already taken them off
    // owed_.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = area.min + area.size * glm::vec2(random_.Value(), random_.Value());
        // Half the spread falls on each side: direction 90 with spread 60 gives headings from 60
        // to 120.
        float heading = (direction + random_.Range(-0.5f, 0.5f) * spread) * Mathf::DEG2RAD;
        float speed = random_.Range(speedMin, speedMax);
        p.velocity = glm::vec2(std::cos(heading), std::sin(heading)) * speed;
        p.age = 0.0f;
        // The floor keeps life above zero, because Populate divides by it.
        p.life = std::max(0.01f, lifetime + random_.Range(-lifetimeSpread, lifetimeSpread));
        p.angle = random_.Range(0.0f, 360.0f);
        p.spin = random_.Range(spinMin, spinMax);
        particles_.push_back(p);
    }
}

void UiParticles::Update() {
    float dt = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Removing the dead first makes room under maxParticles for this frame's new particles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    emittedFor_ += dt;
    // The frame that reaches the duration still emits its share below.
    if (duration >= 0.0f && emittedFor_ >= duration) emitting_ = false;
    // The fraction is carried over: at rate 20 and dt 0.02 each frame owes 0.4, so the third
    // reaches 1.2, emits one and keeps 0.2.
    owed_ += rate * dt;
    int due = int(owed_);
    owed_ -= float(due);
    Emit(due);
}

void UiParticles::Populate(UiMesh& mesh, const UiRect&, float) {
    BatchKey key;
    key.texture = sprite ? sprite->texture : nullptr;
    glm::vec2 uvMin = sprite ? sprite->UvMin() : glm::vec2(0.0f);
    glm::vec2 uvMax = sprite ? sprite->UvMax() : glm::vec2(1.0f);
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        float half = Mathf::LerpUnclamped(sizeStart, sizeEnd, t) * 0.5f;
        glm::vec4 colour = Color::Lerp(colorStart, colorEnd, t).ToVec4() * color.ToVec4();
        colour.a *= alpha;
        float c = std::cos(p.angle * Mathf::DEG2RAD) * half, s = std::sin(p.angle * Mathf::DEG2RAD) * half;
        // Both vectors are half the size long and at right angles, so the quad turns about its
        // centre.
        glm::vec2 right(c, s), up(-s, c);
        const SpriteVertex corners[4] = {
            {p.position - right - up, uvMin, colour},
            {p.position - right + up, {uvMin.x, uvMax.y}, colour},
            {p.position + right + up, uvMax, colour},
            {p.position + right - up, {uvMax.x, uvMin.y}, colour},
        };
        mesh.AddConvex(key, corners);
    }
}

}  // namespace engine
