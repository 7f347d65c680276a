/*
 * Asks the time server for the moment and passes the parsed ticks, or none, to the caller's
 * callback. A failed request and an unreadable date are logged apart but look the same to the
 * caller.
 */
#include "game/services/ServerTimeClient.h"

#include "engine/core/HttpClient.h"
#include "engine/core/Log.h"
#include "game/services/ServerTime.h"

namespace game {

ServerTimeClient::ServerTimeClient(std::string server, std::string caFile)
    : url(std::move(server) + "/time.php"), caFile(std::move(caFile)), http(std::make_unique<engine::HttpClient>()) {}

// The client goes first: answers still in flight are dropped with it.
ServerTimeClient::~ServerTimeClient() = default;

void ServerTimeClient::GetTime(Done done) {
    engine::HttpRequest request;
    request.url = url;
    request.caFile = caFile;
    request.timeout = std::chrono::milliseconds(TIMEOUT_MILLISECONDS);
    // A date object is far shorter than 4096 bytes, so the cap only bounds wrong answers.
    request.maxBodyBytes = 4096;
    // The handler holds copies of `done` and the address, so it uses nothing of this object.
    http->Send(std::move(request), [done = std::move(done), where = url](engine::HttpResponse response) {
        if (!response.Ok()) {
            engine::Log::Warning("time: '{}' answered no time: {}", where, response.error);
            done(std::nullopt);
            return;
        }
        std::optional<int64_t> now = ServerTime::Parse(response.BodyText());
        if (!now) engine::Log::Warning("time: '{}' answered no date: {}", where, response.BodyText().substr(0, 200));
        done(now);
    });
}

}  // namespace game
