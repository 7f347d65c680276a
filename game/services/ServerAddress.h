#pragma once

#include <string>

#include "engine/core/HttpClient.h"

namespace game {

// Where the game's own server is: its HTTPS base address ("https://host:port", no path) and the
// certificate file to trust for a self-signed local server (empty: the system's authorities).
struct ServerAddress {
    std::string baseUrl;
    std::string caFile;

    bool IsSet() const { return !baseUrl.empty(); }
    // True for an https:// address: the game sends nothing of the player's over plain HTTP.
    bool IsHttps() const { return baseUrl.rfind("https://", 0) == 0; }
    // A request for `path` on the server, trusting `caFile`.
    engine::HttpRequest Request(const std::string& method, const std::string& path) const {
        engine::HttpRequest request;
        request.method = method;
        request.url = baseUrl + path;
        request.caFile = caFile;
        return request;
    }
};

} // namespace game
