/*
 * Writes JSON answers and reads JSON request bodies for the endpoints. Error and JsonObjectBody
 * both end in Json, so their answers share its headers.
 */
#include "server/Replies.h"

#include <httplib.h>

namespace server {

void Replies::Json(httplib::Response& response, int status, const nlohmann::ordered_json& body) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw while the
    // answer is being built.
    response.set_content(body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                         "application/json");
}

void Replies::Error(httplib::Response& response, int status, const std::string& message) {
    Json(response, status, {{"error", message}});
}

std::optional<nlohmann::json> Replies::JsonObjectBody(const httplib::Request& request, httplib::Response& response,
                                                      std::size_t maxBytes) {
    // The size is checked before any parsing work is done.
    if (request.body.size() > maxBytes) {
        Error(response, 413, "body longer than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    // With exceptions off, bad JSON gives a discarded value, so it is answered with 400 rather
    // than thrown.
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Error(response, 400, "body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

} // namespace server
