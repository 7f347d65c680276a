#pragma once

#include <string>

#include "game/services/CrashUpload.h"
#include "game/services/ServerAddress.h"

namespace engine {
class HttpClient;
}

namespace game {

// Posts crash uploads to the game's server at "/crash.php" over HTTPS, with the device and
// version headers filled in. The answer is ignored and nothing is retried.
class ServerCrashUploader : public CrashUploader {
public:
    // Throws std::invalid_argument for an address that is not https://.
    ServerCrashUploader(ServerAddress server, std::string device, std::string version, engine::HttpClient& http);

    void Upload(CrashUpload upload) override;

private:
    ServerAddress server;
    std::string device;
    std::string version;
    engine::HttpClient& http;
};

} // namespace game
