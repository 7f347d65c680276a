#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/HttpClient.h"
#include "tests/support/ServerProcess.h"

namespace tests {

// Raw requests to a running brickspire-server, trusting its certificate, for tests that check
// exactly what the server accepts and answers.
class ServerRequests {
public:
    explicit ServerRequests(const ServerProcess& server) : server(server) {}

    struct SignedIn {
        std::string id;
        std::string token;
    };

    engine::HttpResponse Get(const std::string& path, const std::string& token = "") const;
    engine::HttpResponse Post(const std::string& path, const std::string& body, const std::string& token = "",
                              engine::HttpHeaders headers = {}) const;
    // Signs a new player in; fails the test when the server refuses.
    SignedIn SignIn(const std::string& name = "") const;

    static nlohmann::json Json(const engine::HttpResponse& response);

private:
    engine::HttpRequest Request(const std::string& path, const std::string& token) const;

    const ServerProcess& server;
};

} // namespace tests
