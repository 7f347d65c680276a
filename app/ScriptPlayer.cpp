/*
 * Turns script steps into pointer and key input, spread over frames by countdowns. Each Advance
 * first releases a finger or key that is due, then returns if the next step is still blocked or a
 * wait-for has not seen its node, and otherwise plays steps until one needs later frames. Play
 * starts a step and sets the countdowns; PointOf and Check look nodes up at that moment, so they
 * see the scene as the earlier steps left it. A screenshot step only stores a file name, which
 * TakeScreenshot hands out once.
 */
#include "app/ScriptPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

using Kind = PlayerScript::Kind;

ScriptPlayer::ScriptPlayer(PlayerScript script, engine::Scene& scene, double frameSeconds)
    : script_(std::move(script)), scene_(scene), frame_(frameSeconds) {}

// Without a slash, substr(0, npos) is the whole path and the top object itself is the answer.
engine::GameObject* ScriptPlayer::FindNode(engine::Scene& scene, const std::string& path) {
    size_t slash = path.find('/');
    engine::GameObject* top = scene.Find(path.substr(0, slash));
    if (!top || slash == std::string::npos) return top;
    return top->Find(path.substr(slash + 1));
}

// Rounds to the nearest frame but never below 1: at 1/60 s a frame, 0.5 s gives 30 and 0 s gives
// 1. A countdown of 0 would mean that nothing is pending.
int ScriptPlayer::Frames(double seconds) const {
    return std::max(1, int(std::lround(seconds / frame_)));
}

engine::GameObject& ScriptPlayer::OnScreen(const PlayerScript::Step& step) const {
    engine::GameObject* node = FindNode(scene_, step.target.node);
    if (!node) throw ScriptError(script_.Where(step) + "no node '" + step.target.node + "'");
    if (!node->ActiveInHierarchy()) throw ScriptError(script_.Where(step) + "'" + step.target.node + "' is not on the screen");
    return *node;
}

// A point of the script counts from the top-left corner, as a screenshot shows it; a node is
// touched in the middle of its rectangle.
glm::vec2 ScriptPlayer::PointOf(const PlayerScript::Step& step) const {
    // Input runs y up, the script y down: on a screen 720 high, y 100 becomes 620.
    if (step.target.point) return {step.target.point->x, float(engine::Camera::ScreenSize().y) - step.target.point->y};
    engine::GameObject& node = OnScreen(step);
    auto* rect = node.GetComponent<engine::RectTransform>();
    if (!rect) throw ScriptError(script_.Where(step) + "'" + step.target.node + "' is no interface node");
    return rect->ScreenRect().Center();
}

void ScriptPlayer::Check(const PlayerScript::Step& step) const {
    engine::GameObject* node = FindNode(scene_, step.target.node);
    // A missing node and an inactive one count alike as not shown, so EXPECT_NOT passes for both.
    bool shown = node && node->ActiveInHierarchy();
    if (step.kind == Kind::EXPECT && !shown)
        throw ScriptError(script_.Where(step) + "expected '" + step.target.node + "' on the screen");
    if (step.kind == Kind::EXPECT_NOT && shown)
        throw ScriptError(script_.Where(step) + "expected '" + step.target.node + "' not to be on the screen");
    if (step.kind == Kind::EXPECT_TEXT) {
        engine::Text* text = shown ? node->GetComponentInChildren<engine::Text>() : nullptr;
        if (!text) throw ScriptError(script_.Where(step) + "'" + step.target.node + "' shows no text");
        // A part of the text is enough; the comparison is case-sensitive.
        if (text->GetText().find(step.text) == std::string::npos)
            throw ScriptError(script_.Where(step) + "'" + step.target.node + "' shows '" + text->GetText() +
                              "', not '" + step.text + "'");
    }
}

bool ScriptPlayer::Play(const PlayerScript::Step& step) {
    switch (step.kind) {
        case Kind::WAIT:
            // A countdown of 1 reaches 0 in the next Advance, so 30 lets the next step play 30
            // frames later.
            blocked_ = Frames(step.seconds);
            return false;
        case Kind::WAIT_FOR:
            waitForLeft_ = Frames(step.seconds);
            return false;
        case Kind::TAP:
        case Kind::HOLD:
        case Kind::DOWN:
            if (fingerDown_) throw ScriptError(script_.Where(step) + "the finger is down already (lift it with up)");
            finger_ = PointOf(step);
            engine::Input::PointerDown(0, finger_);
            fingerDown_ = true;
            if (step.kind == Kind::DOWN) {
                blocked_ = 1;
            } else {
                // The lift comes one frame before the next step is free: a tap goes down in frame
                // 0, up in frame 1, and the next step plays in frame 2. A hold of 30 frames blocks
                // for 31.
                liftIn_ = step.kind == Kind::TAP ? 1 : Frames(step.seconds);
                blocked_ = liftIn_ + 1;
            }
            return false;
        case Kind::MOVE:
            if (!fingerDown_) throw ScriptError(script_.Where(step) + "no finger is down to move (press it with down)");
            finger_ = PointOf(step);
            engine::Input::PointerMove(0, finger_);
            blocked_ = 1;
            return false;
        case Kind::UP:
            if (!fingerDown_) throw ScriptError(script_.Where(step) + "no finger is down to lift");
            engine::Input::PointerUp(0, finger_);
            fingerDown_ = false;
            blocked_ = 1;
            return false;
        case Kind::KEY:
            key_ = step.key;
            engine::Input::KeyDown(key_);
            // Same timing as a tap: the key goes up in the next frame and the next step follows
            // one frame later.
            keyUpIn_ = 1;
            blocked_ = 2;
            return false;
        case Kind::SCREENSHOT:
            // The frame is drawn with what the steps before made of it; the next step waits for
            // the next frame, or a tap after the picture would already show its button pressed.
            screenshot_ = step.text;
            blocked_ = 1;
            return false;
        case Kind::EXPECT:
        case Kind::EXPECT_NOT:
        case Kind::EXPECT_TEXT:
            Check(step);
            return true;
    }
    return true;
}

void ScriptPlayer::Advance() {
    // Releases are counted before the blocked check, since a tap, hold or key is let go while the
    // script is still blocked.
    if (liftIn_ > 0 && --liftIn_ == 0) {
        engine::Input::PointerUp(0, finger_);
        fingerDown_ = false;
    }
    if (keyUpIn_ > 0 && --keyUpIn_ == 0) engine::Input::KeyUp(key_);
    if (blocked_ > 0 && --blocked_ > 0) return;
    if (waitForLeft_ >= 0) {
        // next_ already points past the wait-for step, so the step being waited on is the one
        // before it.
        const PlayerScript::Step& step = script_.steps[next_ - 1];
        engine::GameObject* node = FindNode(scene_, step.target.node);
        if (!node || !node->ActiveInHierarchy()) {
            // The node is looked for before the count drops, so a count of 1 allows two looks and
            // throws at the second.
            if (--waitForLeft_ < 0)
                throw ScriptError(script_.Where(step) + "'" + step.target.node + "' did not show up within " +
                                  std::to_string(step.seconds) + " s");
            return;
        }
        waitForLeft_ = -1;
    }
    // Expectations return true, so several of them and the action after them can share one frame.
    while (next_ < script_.steps.size()) {
        if (!Play(script_.steps[next_++])) return;
    }
}

bool ScriptPlayer::Done() const {
    // Having no steps left is not enough: the countdowns of the last step must run out too, so a
    // closing wait lasts its full time and a closing tap is lifted.
    return next_ >= script_.steps.size() && blocked_ <= 0 && liftIn_ == 0 && keyUpIn_ == 0 && waitForLeft_ < 0;
}

std::optional<std::string> ScriptPlayer::TakeScreenshot() {
    std::optional<std::string> file = std::move(screenshot_);
    // Moving from an optional leaves it holding a moved-from string, so without the reset the next
    // frame would ask for a picture again.
    screenshot_.reset();
    return file;
}

}  // namespace app
