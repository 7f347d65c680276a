#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"

namespace app {

// A fault of a script file, or a step that cannot be played; the message starts "<file>:<line>: ".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A player's actions as a text file, one step a line (the README's "Scripted play" tells the
// format): tap, hold, press, move and release a named interface node or a screen point, press
// keys, wait, check what is on the screen and take screenshots.
struct PlayerScript {
    enum class Kind { WAIT, WAIT_FOR, TAP, HOLD, DOWN, MOVE, UP, KEY, SCREENSHOT, EXPECT, EXPECT_NOT, EXPECT_TEXT };

    // Where a finger goes: the middle of a node found by its path, or a screen point in pixels from
    // the top-left corner (as a screenshot shows it).
    struct Target {
        std::string node;
        std::optional<glm::vec2> point;
    };

    struct Step {
        int line = 0;
        Kind kind = Kind::WAIT;
        Target target;
        double seconds = 0.0;  // wait, hold, wait-for's time-out
        engine::KeyCode key = engine::KeyCode::NONE;
        std::string text;  // the screenshot's file, the text expected
    };

    std::string file;
    std::vector<Step> steps;

    // Reads a script; throws ScriptError naming the file and line of the first fault.
    static PlayerScript Parse(const std::string& text, const std::string& file);
    // Reads a script file; throws ScriptError naming it when it cannot be read.
    static PlayerScript Load(const std::string& path);
    // "<file>:<line>: " for messages about a step.
    std::string Where(const Step& step) const;
};

}  // namespace app
