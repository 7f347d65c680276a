/*
 * Flies asteroids along random straight paths and winds the belt down when it is hidden. Each
 * path's completion calls CalculateAsteroidPath again, which either starts another path or, once
 * isStopped is set, reports and ends the chain. Asteroids counts those reports and switches its
 * object off when every member has reported.
 */
#include "game/scene/Asteroids.h"

#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr float PATH_SPEED = 6.0f;  // units per second along the path's length d
}  // namespace

void Asteroid::OnEnable() {
    // A report still pending from an earlier Hide is dropped, not called.
    hided_ = nullptr;
    isStopped = false;
    tween_.Kill();
    CalculateAsteroidPath();
}

void Asteroid::OnDisable() { tween_.Kill(); }

void Asteroid::Update() { GetTransform().Rotate(rotation * (engine::Time::DeltaTime() * 0.5f)); }

void Asteroid::CalculateAsteroidPath() {
    if (isStopped) {
        // The callback is emptied out of the member before it runs, so it is called once even if
        // it changes this asteroid.
        if (auto report = std::exchange(hided_, nullptr)) report();
        return;
    }
    engine::Random& random = engine::Random::Shared();
    rotation.x = random.Range(-90.0f, 90.0f);
    rotation.y = random.Range(-90.0f, 90.0f);
    rotation.z = random.Range(-90.0f, 90.0f);
    float scale = random.Range(0.2f, 1.0f);
    GetTransform().SetLocalScale(glm::vec3(scale));
    float angle = glm::radians(random.Range(10.0f, 80.0f));
    // Seen from above, the line between these points passes the origin at distance 1, so d below
    // is the path's closest horizontal distance. The 10 to 80 degree range keeps both divisors
    // well away from zero. At 45 degrees and d = 60 the ends lie about 84.9 out, at height -18.
    glm::vec3 a(1.0f / std::cos(angle), HEIGHT_SHARE, 0.0f);
    glm::vec3 b(0.0f, HEIGHT_SHARE, 1.0f / std::sin(angle));
    if (random.Range(0, 2) == 0) std::swap(a, b);
    float d = random.Range(60.0f, 100.0f);
    glm::vec3 start = d * a, end = d * b;
    GetTransform().SetLocalPosition(start);
    // Only x and z move: the block world may lower the asteroid while it flies.
    auto along = std::make_shared<glm::vec2>(start.x, start.z);
    engine::Transform& transform = GetTransform();
    // The duration follows d, not the real length of the path: 60 takes 10 seconds, and steeper or
    // flatter angles fly faster.
    tween_ = engine::Tween::To<glm::vec2>(
                 [along] { return *along; },
                 [along, &transform](const glm::vec2& xz) {
                     *along = xz;
                     glm::vec3 position = transform.LocalPosition();
                     transform.SetLocalPosition(glm::vec3(xz.x, position.y, xz.y));
                 },
                 glm::vec2(end.x, end.z), d / PATH_SPEED)
                 .SetTarget(&GetGameObject())
                 .OnComplete([this] { CalculateAsteroidPath(); });
}

void Asteroid::Hide(std::function<void()> hided) {
    isStopped = true;
    if (!tween_.IsActive()) {
        if (hided) hided();
        return;
    }
    float share = tween_.ElapsedPercentage();
    // At a share of 0.05 the asteroid stops where it is and reports now; at 0.5 the callback waits
    // for the path to complete.
    if (share < 0.1f || share > 0.9f) {
        tween_.Kill();
        if (hided) hided();
        return;
    }
    hided_ = std::move(hided);
}

void Asteroids::Awake() { asteroids_ = GetGameObject().GetComponentsInChildren<Asteroid>(true); }

void Asteroids::Show() { GetGameObject().SetActive(true); }

void Asteroids::Hide() {
    // Reset before the loop, because an asteroid may report from inside its Hide call.
    counter_ = 0;
    // With no members no report would ever come, so the belt is switched off here.
    if (asteroids_.empty()) GetGameObject().SetActive(false);
    for (Asteroid* asteroid : asteroids_) asteroid->Hide([this] { Hided(); });
}

void Asteroids::Hided() {
    if (++counter_ == static_cast<int>(asteroids_.size())) GetGameObject().SetActive(false);
}

}  // namespace game
