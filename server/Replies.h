#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace httplib {
struct Request;
struct Response;
}

namespace server {

// The shapes of the server's answers and the checks every endpoint shares.
class Replies {
public:
    // A JSON answer with `status`.
    static void Json(httplib::Response& response, int status, const nlohmann::ordered_json& body);
    // {"error": message} with `status`, so a client can show what it did wrong.
    static void Error(httplib::Response& response, int status, const std::string& message);
    // The body as a JSON object when it is one and no longer than `maxBytes`; otherwise answers
    // 400 or 413 and gives nothing.
    static std::optional<nlohmann::json> JsonObjectBody(const httplib::Request& request, httplib::Response& response,
                                                        std::size_t maxBytes);
};

} // namespace server
