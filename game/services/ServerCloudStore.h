#pragma once

#include "game/services/CloudStore.h"

namespace game {

class ServerConnection;

// The cloud copy on the game's server, under the signed-in player's account.
class ServerCloudStore : public CloudStore {
public:
    explicit ServerCloudStore(const ServerConnection& connection) : connection(connection) {}

    std::optional<std::vector<uint8_t>> Load(const std::string& key) override;
    void Store(const std::string& key, const std::vector<uint8_t>& bytes, int progress) override;

private:
    const ServerConnection& connection;
};

} // namespace game
