#pragma once

#include <memory>

#include "server/ServerOptions.h"

namespace httplib {
class SSLServer;
}

namespace server {

// The game's own HTTPS server: it binds, serves every endpoint on its request threads and stops
// on request. Plain HTTP is never offered.
class GameServer {
public:
    // Prepares the data folder and the certificate; throws std::runtime_error naming what failed.
    explicit GameServer(const ServerOptions& options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds to the configured address; returns the port (the chosen one for port 0).
    int Bind();
    // Answers requests until Stop; call after Bind.
    void Listen();
    // Makes Listen return; safe from any thread.
    void Stop();

private:
    void RegisterEndpoints();

    ServerOptions options;
    std::unique_ptr<httplib::SSLServer> http;
};

} // namespace server
