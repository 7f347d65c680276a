/*
 * Stamps each crash upload with the device and version given at construction and posts it without
 * waiting for the result.
 */
#include "game/services/ServerCrashUploader.h"

#include <stdexcept>

#include "engine/core/HttpClient.h"

namespace game {

ServerCrashUploader::ServerCrashUploader(ServerAddress server, std::string device, std::string version,
                                         engine::HttpClient& http)
    : server(std::move(server)), device(std::move(device)), version(std::move(version)), http(http) {
    // `this->` is needed: the parameter of the same name has already been moved from.
    if (!this->server.IsHttps()) {
        throw std::invalid_argument("crash uploads go over HTTPS only, not to '" + this->server.baseUrl + "'");
    }
}

void ServerCrashUploader::Upload(CrashUpload upload) {
    upload.device = device;
    upload.version = version;
    engine::HttpRequest request = server.Request("POST", CrashUpload::PATH);
    // Headers are built after device and version are set, and before the body is moved out of the
    // upload.
    request.headers = upload.Headers();
    request.body = std::move(upload.body);
    http.Send(std::move(request), [](engine::HttpResponse) {});
}

} // namespace game
