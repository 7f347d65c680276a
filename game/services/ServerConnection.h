#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/HttpClient.h"
#include "game/services/ServerAddress.h"

namespace game {

// The player's account on the game's server: signed in once (the server answers an id and a secret
// token), then kept in a file of the data folder readable by the player alone, and sent as
// "Authorization: Bearer TOKEN" with every request. Requests run on the HTTP client's worker and
// answer on the main thread.
class ServerConnection {
public:
    // `accountFile` keeps the id and token between runs; `name` is shown on leaderboards.
    ServerConnection(ServerAddress address, std::filesystem::path accountFile, std::string name,
                     engine::HttpClient& http);

    // Signs in when there is no account yet; `done` hears whether there is one now.
    void SignIn(std::function<void(bool)> done);
    bool IsSignedIn() const { return !token.empty(); }
    const std::string& PlayerId() const { return id; }

    // A request to `path` on the server ("{id}" in it becomes the player's id) with the token.
    engine::HttpRequest Request(const std::string& method, const std::string& path) const;
    void Send(engine::HttpRequest request, engine::HttpClient::Callback done);

private:
    void LoadAccount();
    void KeepAccount() const;

    ServerAddress address;
    std::filesystem::path accountFile;
    std::string name;
    engine::HttpClient& http;
    std::string id;
    std::string token;
};

} // namespace game
