/*
 * Builds HTTP requests for a running server and hands back the responses. Get and Post both start
 * from Request, which sets the address, certificate, timeout and token; SignIn goes through Post
 * and reads the answer with Json. The server is held by reference and must outlive this object.
 */
#include "tests/support/ServerRequests.h"

#include <stdexcept>

namespace tests {

engine::HttpRequest ServerRequests::Request(const std::string& path, const std::string& token) const {
    engine::HttpRequest request;
    request.url = server.Url(path);
    request.caFile = server.CertificateFile().string();
    request.timeout = std::chrono::milliseconds(10000);
    // An empty token sends no Authorization header at all, which is how a signed-out request is
    // made.
    if (!token.empty()) request.headers.push_back({"Authorization", "Bearer " + token});
    return request;
}

engine::HttpResponse ServerRequests::Get(const std::string& path, const std::string& token) const {
    return engine::HttpClient::Perform(Request(path, token));
}

engine::HttpResponse ServerRequests::Post(const std::string& path, const std::string& body, const std::string& token,
                                          engine::HttpHeaders headers) const {
    engine::HttpRequest request = Request(path, token);
    request.method = "POST";
    request.body.assign(body.begin(), body.end());
    // libcurl would label the body a URL-encoded form, which servers cap at a few kilobytes.
    bool typed = false;
    for (const auto& header : headers) typed = typed || header.first == "Content-Type";
    if (!typed) request.headers.push_back({"Content-Type", "application/octet-stream"});
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    return engine::HttpClient::Perform(request);
}

ServerRequests::SignedIn ServerRequests::SignIn(const std::string& name) const {
    // Without a name the body is empty; with "Tester" it is {"name":"Tester"}.
    const auto response = Post("/players", name.empty() ? "" : nlohmann::json{{"name", name}}.dump());
    if (response.status != 201) throw std::runtime_error("sign-in refused: " + response.BodyText());
    const auto answer = Json(response);
    return {answer.at("id"), answer.at("token")};
}

nlohmann::json ServerRequests::Json(const engine::HttpResponse& response) {
    // With exceptions turned off, malformed text yields a discarded value, which callers can test
    // with is_discarded().
    return nlohmann::json::parse(response.BodyText(), nullptr, false);
}

} // namespace tests
