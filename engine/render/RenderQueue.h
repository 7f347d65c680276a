#pragma once

namespace engine {

// Draw order of materials, lowest first. Queues below TRANSPARENT are drawn front to back;
// blended materials back to front. The game's own numbers sit around GEOMETRY.
struct RenderQueue {
    static constexpr int BACKGROUND = 1000;
    static constexpr int CUSTOM_BLOCKS = 1940;
    static constexpr int CHUNKS = 1950;
    static constexpr int GEOMETRY = 2000;
    static constexpr int GROUND = 2050;
    static constexpr int ISLANDS = 2100;
    static constexpr int TRANSPARENT = 3000;
    static constexpr int OVERLAY = 4000;
};

}  // namespace engine
