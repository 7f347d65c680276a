/*
 * Computes where a block stands and how it is turned from its record and window row alone, without
 * shared state. Place gives the basic pose, and Settled starts from it and changes only the
 * rotation of doors.
 */
#include "game/construction/BlockPlacement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Rotation.h"
#include "game/scene/Door.h"

namespace game {

namespace {
// Mirror flags: -1 mirrored, and 0 counts as 1.
bool Mirrored(int flag) {
    return flag == -1;
}
}  // namespace

glm::mat4 BlockPose::Matrix() const {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

// False for a missing block, which lets Place return before it reads info.block.
bool BlockPlacement::IsTurned(const BlockInfo& info) {
    return info.block && (info.block->mesh || info.block->type == BlockModelType::PAINTING);
}

// Corrections add to the cell's own rotation: with symmetry 2, d 90, xs -1 and ys -1 the result is
// 90 + 90 + 90 = 270.
float BlockPlacement::Yaw(const BlockType& cell, int symmetry) {
    float yaw = static_cast<float>(cell.d);
    bool x = Mirrored(cell.xs), z = Mirrored(cell.zs);
    if (symmetry == 2) {
        if (x && z) {
            yaw += 180;
        } else if (x) {
            yaw += 90;
        } else if (z) {
            yaw -= 90;
        }
        if (Mirrored(cell.ys)) yaw += 90;
    } else if (symmetry == 1 && x) {
        yaw += 180;
    }
    return yaw;
}

BlockPose BlockPlacement::Place(const BlockInfo& info, int row) {
    const BlockType& cell = info.parameters;
    BlockPose pose;
    pose.position = glm::vec3(cell.x, row, cell.z);
    if (!IsTurned(info)) return pose;
    if (Mirrored(cell.ys)) pose.position.y += 1.0f;
    pose.rotation = engine::Rotation::FromEuler(Pitch(cell), Yaw(cell, info.block->symmetry), 0.0f);
    if (info.block->type == BlockModelType::DOOR) {
        // The shift is rotated with the block, so it follows the door's own axes.
        pose.position += engine::Rotation::Rotate(pose.rotation, glm::vec3(DOOR_OFFSET, 0.0f, DOOR_OFFSET));
    }
    return pose;
}

BlockPose BlockPlacement::Settled(const BlockInfo& info, int row) {
    BlockPose pose = Place(info, row);
    if (info.block && info.block->type == BlockModelType::DOOR) {
        float yaw = engine::Rotation::ToEuler(pose.rotation).y;
        pose.rotation = engine::Rotation::FromEuler(0.0f, yaw - Door::DIR, 0.0f);
    }
    return pose;
}

}  // namespace game
