#pragma once

#include <memory>

#include "server/ServerOptions.h"

namespace httplib {
class SSLServer;
}

namespace server {

class RateLimiter;
class Storage;

// The game's own HTTPS server: it opens its storage, binds, serves every endpoint on its request
// threads and stops on request. Plain HTTP is never offered. Every request first passes the rate
// limit and the body-size cap; errors are answered as {"error": message}.
class GameServer {
public:
    // Request bodies past this are refused with 413 before any endpoint reads them.
    static constexpr std::size_t MAX_BODY_BYTES = (4u << 20) + 4096;
    // Requests one kept-alive connection may carry before it is closed.
    static constexpr std::size_t KEEP_ALIVE_REQUESTS = 10000;

    // Prepares the data folder, the certificate and the database; throws std::runtime_error naming
    // what failed.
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
    void Configure();
    void RegisterEndpoints();

    ServerOptions options;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<RateLimiter> limiter;
    std::unique_ptr<httplib::SSLServer> http;
};

} // namespace server
