#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/scene/SoundController.h"

namespace game {

// A door block of the floor being built. The model stands open as authored; closed is that
// orientation turned -90 degrees about the vertical axis. A door swings 90 degrees in 0.2 s of game
// time and asks for its sound as it starts to move (the block world drops requests that come too
// close together). A door is closed at once, silently, when it is first enabled.
class Door : public engine::Component {
public:
    enum class State { OPENED = 0, CLOSED = 1, OPENING = 2, CLOSING = 3 };
    static constexpr float DIR = 90.0f;    // the swing in degrees
    static constexpr float SPEED = 5.0f;   // swings per second

    // Where the door's sound requests go; set by the block world when it adds the door.
    std::function<void(DoorSound)> playClip;

    void OnEnable() override { Close(false, false); }

    // A closed door swings open; any other state is left as it is.
    void Open();
    // An opened door closes, swinging when animated, else at once; any other state is left.
    void Close(bool isSound = true, bool isAnimated = true);
    bool isClosed() const { return state == State::CLOSED; }
    bool isOpened() const { return state == State::OPENED; }
    State GetState() const { return state; }

private:
    State state = State::OPENED;

    engine::Routine Rotate(float grad, State target);
    float LocalYaw() const;
    void SetYaw(float yaw);
};

}  // namespace game
