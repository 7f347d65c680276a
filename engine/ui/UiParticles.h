#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Sparks, dots and confetti on the interface: sprites shot out of the object's rectangle that fly,
// fall, spin, shrink and fade over their life, drawn with the rest of the canvas. Play starts
// emitting (a burst at once, then `rate` per second); Stop ends the emitting and lets the living
// particles finish. Units are canvas units, angles degrees (0 right, 90 up). The particles draw
// from their own generator, so they never change the game's random sequence.
class UiParticles : public Cloneable<UiParticles, Graphic> {
public:
    std::shared_ptr<const Sprite> sprite;  // nullptr: a plain square
    int burst = 0;                       // particles at each Play
    float rate = 20.0f;                  // particles per second while emitting
    float duration = -1.0f;              // seconds of emitting after Play; below 0: until Stop
    float lifetime = 1.0f;
    float lifetimeSpread = 0.0f;         // each life is lifetime ± this
    float speedMin = 200.0f, speedMax = 400.0f;
    float direction = 90.0f;
    float spread = 360.0f;               // the directions cover this many degrees about `direction`
    glm::vec2 gravity{0.0f, -800.0f};    // units per second squared
    float sizeStart = 40.0f, sizeEnd = 10.0f;
    float spinMin = 0.0f, spinMax = 0.0f;  // degrees per second
    Color colorStart = Color::White();
    Color colorEnd{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 200;
    bool playOnEnable = false;
    bool unscaledTime = false;
    uint32_t seed = 1;

    void Play();
    // Stops emitting; the particles in flight finish their lives.
    void Stop() { emitting_ = false; }
    // Removes every particle at once.
    void Clear() { particles_.clear(); }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return int(particles_.size()); }
    // Emitting, or particles still in flight.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Populate(UiMesh& mesh, const UiRect& rect, float pixelScale) override;

    UiParticles() { raycastTarget = false; }

private:
    struct Particle {
        glm::vec2 position;  // in the object's own space
        glm::vec2 velocity;
        float age, life, angle, spin;
    };
    void Emit(int count);

    std::vector<Particle> particles_;
    Random random_;
    bool emitting_ = false;
    float emittedFor_ = 0.0f;
    float owed_ = 0.0f;  // share of a particle the rate has accrued
};

}  // namespace engine
