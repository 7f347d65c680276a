#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/PlayerScript.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// Plays a script into the running game as a player would: its finger is finger 0 of the engine's
// input (the mouse's), so the interface and the world take it exactly as a touch, and its keys go
// in as key presses. The host calls Advance once per frame, before the frame reads its input; a
// tap is pressed in one frame and lifted in the next, and every step after a touch waits a frame
// more, so each touch is a touch of its own. A step that cannot be played (a node that is not on
// the screen, an expectation that fails, a wait that times out) throws ScriptError naming the line.
class ScriptPlayer {
public:
    ScriptPlayer(PlayerScript script, engine::Scene& scene, double frameSeconds);

    // Plays the steps due in this frame.
    void Advance();
    // Every step was played and the last touch lifted.
    bool Done() const;
    // The file the frame being run should be written to, when a step asked for a screenshot (once).
    std::optional<std::string> TakeScreenshot();

    // The object a script path names ("Hud/Bottom/Build": the first object named "Hud" anywhere,
    // then the path below it), or nullptr.
    static engine::GameObject* FindNode(engine::Scene& scene, const std::string& path);

private:
    // Plays one step; false when the next one must wait for later frames.
    bool Play(const PlayerScript::Step& step);
    glm::vec2 PointOf(const PlayerScript::Step& step) const;
    engine::GameObject& OnScreen(const PlayerScript::Step& step) const;
    void Check(const PlayerScript::Step& step) const;
    int Frames(double seconds) const;

    PlayerScript script_;
    engine::Scene& scene_;
    double frame_;
    size_t next_ = 0;
    int blocked_ = 0;          // frames before the next step
    int liftIn_ = 0;           // frames before the finger is lifted; 0: nothing to lift
    int keyUpIn_ = 0;          // frames before the key is let go; 0: no key held
    int waitForLeft_ = -1;     // frames a wait-for has left
    bool fingerDown_ = false;
    glm::vec2 finger_{0.0f};   // where the finger is, screen pixels, y up
    engine::KeyCode key_ = engine::KeyCode::NONE;
    std::optional<std::string> screenshot_;
};

}  // namespace app
