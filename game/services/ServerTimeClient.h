#pragma once

#include <memory>
#include <string>

#include "game/core/TimeSource.h"

namespace engine {
class HttpClient;
}

namespace game {

// The clock of a time server: a GET of "<server>/time.php" over HTTPS, with the certificate and
// host name checked (against `caFile` when given, a self-signed server's, else the system's
// certificates) and a time limit, so the loading screen never waits long for an unreachable
// server. Any failure answers none.
class ServerTimeClient : public TimeSource {
public:
    static constexpr int TIMEOUT_MILLISECONDS = 10000;

    // `server` is "https://host[:port]"; the path is added here.
    ServerTimeClient(std::string server, std::string caFile = {});
    ~ServerTimeClient() override;

    void GetTime(Done done) override;
    const std::string& Url() const { return url; }

private:
    std::string url;
    std::string caFile;
    std::unique_ptr<engine::HttpClient> http;
};

}  // namespace game
