#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/BlockInfo.h"

namespace engine {
class GameObject;
}

namespace game {

// What the block world asks of the build sequence: the stream of the current floor's blocks, the
// building window they settle into, and the current floor's placement. The build sequence
// implements it; tests use a small scripted stream.
class BlockStream {
public:
    static constexpr int WIDTH = 30;   // window cells along x
    static constexpr int HEIGHT = 40;  // window rows
    static constexpr int DEPTH = 30;   // window cells along z

    virtual ~BlockStream() = default;

    // True while blocks of the current floor are left.
    virtual bool HasNext() const = 0;
    // Hands out the next block, advancing the stream.
    virtual BlockInfo GetNextWith() = 0;
    // When the current floor is used up and a next one is prepared, makes it current.
    virtual void CheckForNextPreparation() = 0;
    // Enters a settled block into the window; true when a bonus block's object stays for its scene.
    virtual bool AddToReady(const BlockInfo& info, engine::GameObject* object, bool allowTrim) = 0;
    // Window row of the current floor's level 0.
    virtual int Offset() const = 0;
    // True when the window cell (x, row, z) holds a block; false outside the window.
    virtual bool HasBlockAt(int x, int row, int z) const = 0;
    // Centre and size (cells, rows, cells) of the floor being built.
    virtual glm::ivec3 CurrentCenter() const = 0;
    virtual glm::ivec3 CurrentSize() const = 0;
};

}  // namespace game
