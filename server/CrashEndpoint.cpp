/*
 * Takes crash reports in two stages. Before routing, TakeRawBody swaps the content type of a
 * matching request for a private one, so httplib reads the body as plain bytes. After routing,
 * Receive accepts just that private type, checks sizes and headers, and hands the filled record to
 * the storage. Without the first stage, every report would fail the type check.
 */
#include "server/CrashEndpoint.h"

#include <string>

#include <httplib.h>

#include "server/Replies.h"
#include "server/Storage.h"

namespace server {

namespace {

constexpr const char* RAW_CRASH_TYPE = "application/x-brickspire-crash";

// Reads one header into `out`; false (with the answer given) when it is too long.
bool ReadHeader(const httplib::Request& request, httplib::Response& response, const char* name, std::string& out) {
    out = request.get_header_value(name);
    // Exactly 4096 bytes still pass. An absent header reads as an empty string and passes too.
    if (out.size() <= CrashEndpoint::MAX_HEADER_BYTES) return true;
    Replies::Error(response, 400, std::string("header '") + name + "' is longer than 4096 bytes");
    return false;
}

void Receive(const httplib::Request& request, httplib::Response& response, Storage& storage) {
    if (request.body.size() > CrashEndpoint::MAX_BODY_BYTES) {
        return Replies::Error(response, 413, "a crash report is at most 4194304 bytes");
    }
    // TakeRawBody has already renamed the bare multipart type, so a type with a boundary parameter
    // is refused here.
    if (request.get_header_value("Content-Type") != RAW_CRASH_TYPE) {
        return Replies::Error(response, 400, "'Content-Type' must be multipart/form-data");
    }
    CrashRecord crash;
    // The chain stops at the first header that is too long, whose answer is then already written.
    if (!ReadHeader(request, response, "device", crash.device) ||
        !ReadHeader(request, response, "version", crash.version) ||
        !ReadHeader(request, response, "point", crash.point) || !ReadHeader(request, response, "game", crash.game) ||
        !ReadHeader(request, response, "exception", crash.exception) ||
        !ReadHeader(request, response, "stacktrace", crash.stacktrace)) {
        return;
    }
    if (crash.point.empty() || crash.game.empty()) {
        return Replies::Error(response, 400, "headers 'point' and 'game' are required");
    }
    crash.body.assign(request.body.begin(), request.body.end());
    Replies::Json(response, 200, {{"id", storage.AddCrash(crash)}});
}

} // namespace

void CrashEndpoint::TakeRawBody(httplib::Request& request) {
    if (request.path != PATH) return;
    const auto type = request.headers.find("Content-Type");
    // The whole value must match; a type that carries a boundary keeps its name.
    if (type != request.headers.end() && type->second == CONTENT_TYPE) type->second = RAW_CRASH_TYPE;
}

void CrashEndpoint::Register(httplib::Server& server, Storage& storage) {
    server.Post(PATH, [&storage](const httplib::Request& request, httplib::Response& response) {
        Receive(request, response, storage);
    });
}

} // namespace server
