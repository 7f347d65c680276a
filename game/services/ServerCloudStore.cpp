/*
 * Moves the save bytes to and from one fixed path per player, so the `key` of both calls is
 * ignored. Each call waits for the server's answer on the calling thread and throws when it fails.
 * The connection fills in the player's id and token, so sign-in has to come first.
 */
#include "game/services/ServerCloudStore.h"

#include <stdexcept>

#include "engine/core/HttpClient.h"
#include "game/services/ServerConnection.h"

namespace game {

namespace {
// The server keeps one save per player, the game's "saving".
constexpr const char* SAVE_PATH = "/players/{id}/save";
}

std::optional<std::vector<uint8_t>> ServerCloudStore::Load(const std::string&) {
    const engine::HttpResponse response = engine::HttpClient::Perform(connection.Request("GET", SAVE_PATH));
    // No save yet is an answer, not a failure: the caller gets none instead of an exception.
    if (response.status == 404) return std::nullopt;
    if (!response.Ok()) throw std::runtime_error("cloud save download failed: " + response.error);
    return response.body;
}

void ServerCloudStore::Store(const std::string&, const std::vector<uint8_t>& bytes, int progress) {
    engine::HttpRequest request = connection.Request("POST", SAVE_PATH);
    request.headers.push_back({"Content-Type", "application/octet-stream"});
    request.headers.push_back({"X-Progress", std::to_string(progress)});
    request.body = bytes;
    const engine::HttpResponse response = engine::HttpClient::Perform(request);
    if (!response.Ok()) throw std::runtime_error("cloud save upload failed: " + response.error + " " + response.BodyText());
}

} // namespace game
