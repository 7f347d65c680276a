/*
 * Plays a film whose whole picture is worked out from the seconds elapsed, so Draw keeps no
 * animation state of its own. Build looks up the parts in a panel, Play resets the clock and shows
 * the panel, and each Update moves the clock on and redraws. The playing flag gates the presses
 * and the clock, from Play until PressClose.
 */
#include "game/services/AdVideo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/InterfacePanels.h"

namespace game {
namespace {

constexpr float FALL_SECONDS = 0.55f;
constexpr float FALL_HEIGHT = 1600.0f;
constexpr float BLOCK_STEP = 170.0f;  // a floor's height in the stack, a little under its picture
constexpr float LAST_LANDING = 0.85f;  // the top floor lands at this share of the film

// Gives null when the node or its component is missing, so each use of a part checks it first.
template <typename T>
T* Part(engine::GameObject& root, const std::string& path) {
    engine::GameObject* node = root.Find(path);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

AdVideo* AdVideo::Build(engine::Scene& scene, engine::GameObject& canvas) {
    engine::GameObject* root = InterfacePanels::Build(scene, "ad_video", &canvas);
    root->SetActive(false);
    auto* video = root->AddComponent<AdVideo>();
    video->screen = Part<engine::Button>(*root, "Screen");
    video->close = Part<engine::Button>(*root, "SafeArea/Close");
    video->countdown = Part<engine::Text>(*root, "SafeArea/Countdown/Seconds");
    video->tower = Part<engine::RectTransform>(*root, "Screen/Tower");
    video->sun = Part<engine::RectTransform>(*root, "Screen/Sun");
    for (int i = 0; i < 2; ++i) {
        video->clouds[static_cast<size_t>(i)] = Part<engine::RectTransform>(*root, "Screen/Cloud" + std::to_string(i));
    }
    for (int i = 0; i < BLOCKS; ++i) {
        video->blocks[static_cast<size_t>(i)] =
            Part<engine::RectTransform>(*root, "Screen/Tower/Block" + std::to_string(i));
    }
    return video;
}

void AdVideo::Start() {
    // Play calls Start as well, so it can run more than once; a second listener on the screen
    // would report each press twice.
    if (wired) return;
    wired = true;
    if (close) close->onClick.AddListener([this] { PressClose(); });
    if (screen) screen->onClick.AddListener([this] { PressScreen(); });
}

void AdVideo::Play(float seconds, bool rewardedFilm, Events filmEvents) {
    Start();
    events = std::move(filmEvents);
    duration = seconds;
    time = 0;
    rewarded = rewardedFilm;
    playing = true;
    announced = false;
    ended = false;
    // An earlier film that ran its length left the tick on and the countdown off.
    if (engine::GameObject* done = GetGameObject().Find("SafeArea/Countdown/Done")) done->SetActive(false);
    if (countdown) countdown->GetGameObject().SetActive(true);
    GetGameObject().SetActive(true);
    // Drawn before the first Update, so the panel does not open on the last picture of an earlier
    // film.
    Draw();
}

float AdVideo::Remaining() const { return playing ? std::max(0.0f, duration - time) : 0.0f; }

void AdVideo::PressScreen() {
    if (playing && events.clicked) events.clicked();
}

void AdVideo::PressClose() {
    if (!playing) return;
    playing = false;
    GetGameObject().SetActive(false);
    // The handler is moved out and the events emptied before the call, because it may start
    // another film, whose new events must not be wiped.
    auto closed = std::move(events.closed);
    events = {};
    if (closed) closed();
}

void AdVideo::Update() {
    if (!playing) return;
    if (!announced) {
        announced = true;
        if (events.displayed) events.displayed();
        // The handler just called may have closed the film.
        if (!playing) return;
    }
    time += engine::Time::UnscaledDeltaTime();
    if (time >= duration && !ended) Finish();
    Draw();
}

// The film has run its length: a rewarded one has earned its reward, and the countdown gives way
// to a tick. It stays on screen until it is closed.
void AdVideo::Finish() {
    ended = true;
    if (countdown) countdown->GetGameObject().SetActive(false);
    if (engine::GameObject* done = GetGameObject().Find("SafeArea/Countdown/Done")) done->SetActive(true);
    // Comes while the film is still open, so ahead of closed; a film closed early never gets here.
    if (rewarded && events.watched) events.watched();
}

// Floor i lands at an even share of the film and drops from above with a bounce; the stack
// sways a little, the sun breathes and the clouds drift.
void AdVideo::Draw() {
    // Rounded up, so 4.2 seconds left reads 5 and the last part of a second still reads 1.
    if (countdown && !ended) countdown->SetText(std::to_string(static_cast<int>(std::ceil(Remaining()))));
    // For a 30-second film the step is 30 * 0.85 / 6 = 4.25: floor 0 lands at 4.25 seconds and
    // floor 5 at 25.5.
    const float landingStep = duration * LAST_LANDING / BLOCKS;
    for (int i = 0; i < BLOCKS; ++i) {
        engine::RectTransform* block = blocks[static_cast<size_t>(i)];
        if (!block) continue;
        const float lands = landingStep * static_cast<float>(i + 1);
        // Runs from 0 when the floor starts to fall to 1 when it lands; below 0 the floor is
        // hidden, and above 1 the clamp keeps it at rest. With a landing at 4.25 the fall starts
        // at 3.7. In a very short film falls overlap, and the first is under way at time 0.
        const float fall = (time - (lands - FALL_SECONDS)) / FALL_SECONDS;
        block->GetGameObject().SetActive(fall > 0);
        const float drop = 1.0f - engine::EaseValue(engine::Ease::OUT_BOUNCE, std::clamp(fall, 0.0f, 1.0f));
        // Floor 2 starts at 340 + 1600 = 1940 and comes to rest at 340.
        block->SetAnchoredPosition({0, BLOCK_STEP * static_cast<float>(i) + drop * FALL_HEIGHT});
    }
    if (tower) tower->GetTransform().SetLocalEulerAngles({0, 0, 2.0f * std::sin(time * 2.2f)});
    if (sun) sun->GetTransform().SetLocalScale(glm::vec3(1.0f + 0.06f * std::sin(time * 3.0f)));
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform* cloud = clouds[static_cast<size_t>(i)];
        if (!cloud) continue;
        // Each cloud drifts 300 units and jumps back: cloud 0 from 80 at 40 units a second, a loop
        // of 7.5 seconds, cloud 1 from 560 at 65. The height stays as the panel set it.
        const float x = 80.0f + 480.0f * static_cast<float>(i) + std::fmod(time * (40.0f + 25.0f * i), 300.0f);
        cloud->SetAnchoredPosition({x, cloud->AnchoredPosition().y});
    }
}

}  // namespace game
