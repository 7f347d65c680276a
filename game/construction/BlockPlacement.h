#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "game/foundation/BlockInfo.h"

namespace game {

// Where a block stands in the world and how it is turned. The one rule for live blocks (spawned,
// placed without a fall) and for baked floors and the stairs mesh, so a floor never jumps, turns
// or mirrors when it is baked.
struct BlockPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The placement matrix (translation times rotation, unit scale).
    glm::mat4 Matrix() const;
};

class BlockPlacement {
public:
    // A door stands this far along its own x and z axes from its cell's centre.
    static constexpr float DOOR_OFFSET = -0.40625f;

    // Pose of a block whose cell lies in window row `row` (x and z from its record). Plain cubes
    // stand unturned on their cell; blocks with their own mesh and paintings are turned by the
    // orientation rule, stand one row higher when upside down, and doors are shifted.
    static BlockPose Place(const BlockInfo& info, int row);
    // Pose of a settled block, as a bake draws it: its placement, and for a door the closed pose
    // its door behaviour turns it to (a quarter turn back about the vertical axis).
    static BlockPose Settled(const BlockInfo& info, int row);
    // Yaw in degrees of a block with its own mesh: its rotation, plus what its mirror flags mean
    // for the kind's symmetry (2: both axes, 1: x only, else none).
    static float Yaw(const BlockType& cell, int symmetry);
    // Pitch in degrees: 180 upside down, else 0.
    static float Pitch(const BlockType& cell) { return cell.ys == -1 ? 180.0f : 0.0f; }
    // Blocks drawn as a turned object rather than an unturned cube.
    static bool IsTurned(const BlockInfo& info);
};

}  // namespace game
