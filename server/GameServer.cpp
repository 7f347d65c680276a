/*
 * Builds the HTTPS server and ties the endpoints to one storage and one optional rate limiter. The
 * constructor prepares everything in order, after which the owner calls Bind and then Listen, and
 * Stop ends it. A request goes through the pre-routing handler first, then to its endpoint. What
 * an endpoint throws becomes a 500, and error answers still without a body get a JSON message
 * last.
 */
#include "server/GameServer.h"

#include <exception>
#include <stdexcept>

#include <httplib.h>

#include "engine/core/Log.h"
#include "server/CrashEndpoint.h"
#include "server/PlayerAuth.h"
#include "server/PlayerEndpoints.h"
#include "server/RateLimiter.h"
#include "server/Replies.h"
#include "server/ScoreEndpoints.h"
#include "server/SelfSignedCertificate.h"
#include "server/Storage.h"
#include "server/TimeEndpoint.h"

namespace server {

namespace {

// A configured certificate wins and is used with the configured key path as given; otherwise a
// pair in the data folder is reused or made.
CertificateFiles ChooseCertificate(const ServerOptions& options) {
    if (!options.certFile.empty()) return {options.certFile, options.keyFile};
    return SelfSignedCertificate::Ensure(options.dataDir);
}

// Whose bucket a request draws from: its player's token, or its address when it has none.
std::string ClientOf(const httplib::Request& request) {
    // A malformed token counts as none. The two prefixes keep a token and an address from ever
    // naming the same bucket.
    const std::string token = PlayerAuth::BearerToken(request);
    return token.empty() ? "address " + request.remote_addr : "token " + token;
}

} // namespace

GameServer::GameServer(const ServerOptions& options) : options(options) {
    // The folder comes first because the certificate and the storage both use it.
    std::filesystem::create_directories(options.dataDir);
    const CertificateFiles files = ChooseCertificate(options);
    http = std::make_unique<httplib::SSLServer>(files.cert.c_str(), files.key.c_str());
    if (!http->is_valid()) {
        throw std::runtime_error("cannot load the certificate " + files.cert.string() + " with its key " +
                                 files.key.string());
    }
    storage = std::make_unique<Storage>(options.dataDir);
    // The burst is two seconds' worth: a rate of 5 allows 10 requests at once. A rate of 0 or less
    // leaves the limiter null, which turns limiting off.
    if (options.rate > 0) limiter = std::make_unique<RateLimiter>(options.rate, 2 * options.rate);
    Configure();
    RegisterEndpoints();
}

// Members are destroyed in reverse order of declaration, so http goes before the limiter and the
// storage that its handlers refer to. The destructor stands here because the header only declares
// those types.
GameServer::~GameServer() = default;

void GameServer::Configure() {
    const int threads = options.threads;
    // The thread count is captured by value, and httplib owns the pool it gets from this function.
    http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http->set_read_timeout(10, 0);
    http->set_write_timeout(10, 0);
    http->set_payload_max_length(MAX_BODY_BYTES);
    // A kept-alive client is not made to shake hands again every few requests.
    http->set_keep_alive_max_count(KEEP_ALIVE_REQUESTS);
    // Answers go out at once rather than waiting on the client's delayed acknowledgement.
    http->set_tcp_nodelay(true);
    // The type is renamed before the limiter is asked, and both happen before httplib reads the
    // body. Handled ends the request with the answer set here, while Unhandled lets routing go on.
    http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // httplib hands this handler the request it is about to route, which it owns as non-const.
        CrashEndpoint::TakeRawBody(const_cast<httplib::Request&>(request));
        int retryAfter = 0;
        // Without a limiter the client's key is never worked out. Allow sets retryAfter just when
        // it refuses.
        if (!limiter || limiter->Allow(ClientOf(request), retryAfter)) return httplib::Server::HandlerResponse::Unhandled;
        response.set_header("Retry-After", std::to_string(retryAfter));
        Replies::Error(response, 429, "too many requests; wait " + std::to_string(retryAfter) + " s");
        return httplib::Server::HandlerResponse::Handled;
    });
    http->set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        std::string message = "unknown error";
        // An exception_ptr can't be read directly, so it is thrown again to reach its message.
        // Something not derived from std::exception keeps the text "unknown error".
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
        // The details go to the log, while the client gets a fixed sentence.
        engine::Log::Error("{} {}: {}", request.method, request.path, message);
        Replies::Error(response, 500, "the server could not do that; nothing was changed");
    });
    // Error answers written by the endpoints come through here too; their body is already filled,
    // so they stay as they are.
    http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // Answers httplib made itself (404 of an unknown path, 413 of a long body) get a message too.
        if (!response.body.empty()) return;
        const int status = response.status;
        Replies::Error(response, status, status == 404   ? "no such endpoint"
                                         : status == 413 ? "body too long"
                                                         : "malformed request (HTTP status " + std::to_string(status) + ")");
    });
}

void GameServer::RegisterEndpoints() {
    TimeEndpoint::Register(*http);
    PlayerEndpoints::Register(*http, *storage);
    ScoreEndpoints::Register(*http, *storage);
    CrashEndpoint::Register(*http, *storage);
}

int GameServer::Bind() {
    // Port 0 asks the system for a free port. The stored options keep 0, so the caller needs the
    // returned number to know where the server listens.
    if (options.port == 0) {
        const int port = http->bind_to_any_port(options.host);
        if (port <= 0) throw std::runtime_error("cannot listen on " + options.host);
        return port;
    }
    if (!http->bind_to_port(options.host, options.port)) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    return options.port;
}

void GameServer::Listen() { http->listen_after_bind(); }

void GameServer::Stop() { http->stop(); }

} // namespace server
