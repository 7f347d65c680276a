#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Where the cloud copy of a save lives: the game's server, or a folder (which the player may point
// at a synced directory). Calls block, so they run on a worker thread; failures throw
// std::runtime_error with the reason.
class CloudStore {
public:
    virtual ~CloudStore() = default;
    // The bytes stored under `key`, or nothing when there are none.
    virtual std::optional<std::vector<uint8_t>> Load(const std::string& key) = 0;
    virtual void Store(const std::string& key, const std::vector<uint8_t>& bytes, int progress) = 0;
};

} // namespace game
