#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace game {

// One asteroid of the belt: it flies straight paths below the building, one after another, from a
// point on the field's x axis to one on its z axis (or back), spinning as it goes. Asked to hide,
// it stops at once near either end of its path, or finishes the path when well under way.
class Asteroid : public engine::Cloneable<Asteroid> {
public:
    static constexpr float HEIGHT_SHARE = -0.3f;  // path height as a share of its distance

    glm::vec3 rotation{0.0f};  // spin in degrees per second, before halving
    bool isStopped = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts the next path, unless hiding: then it reports and stops.
    void CalculateAsteroidPath();
    // Stops: now when no path runs or the path is under a tenth or over nine tenths done, else
    // when the path ends; `hided` is called then.
    void Hide(std::function<void()> hided);
    const engine::Tween& PathTween() const { return tween_; }

private:
    engine::Tween tween_;
    std::function<void()> hided_;
};

// The asteroid belt: its child asteroids fly while it shows. Hide lets each asteroid finish a path
// well under way and switches the belt off when the last has reported; switching it off at once
// skips that. The block world moves the asteroids down with the building while it shows.
class Asteroids : public engine::Cloneable<Asteroids> {
public:
    bool IsShowing = false;

    void Awake() override;
    void OnEnable() override { IsShowing = true; }
    void OnDisable() override { IsShowing = false; }

    void Show();
    void Hide();
    const std::vector<Asteroid*>& Members() const { return asteroids_; }

private:
    void Hided();

    std::vector<Asteroid*> asteroids_;
    int counter_ = 0;
};

}  // namespace game
