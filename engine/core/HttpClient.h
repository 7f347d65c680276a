#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/HttpAbort.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

class SerialExecutor;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One HTTP exchange to send.
struct HttpRequest {
    std::string method = "GET";               // "GET" or "POST"
    std::string url;                          // http:// or https:// only
    HttpHeaders headers;                      // sent as "Name: value"
    std::vector<uint8_t> body;                // POST body, sent as is
    std::chrono::milliseconds timeout{10000};  // for the whole exchange, connection included; above 0
    std::size_t maxBodyBytes = 16u << 20;     // a longer answer is cut off and reported as an error
    std::string caFile;                       // PEM certificates to trust instead of the system's
                                              // (a self-signed local server); empty: the system's
};

// What came back. `error` is empty only for a completed exchange with a 2xx status; otherwise it
// says what went wrong ("HTTP status 404", or the network error with status 0).
struct HttpResponse {
    long status = 0;
    std::vector<uint8_t> body;
    std::string error;

    // True for a completed exchange with a 2xx status.
    bool Ok() const { return error.empty(); }
    // True when no HTTP answer arrived at all (refused, timed out, bad address, TLS failure).
    bool IsNetworkError() const { return status == 0 && !error.empty(); }
    // The body as text.
    std::string BodyText() const { return std::string(body.begin(), body.end()); }
};

// Asynchronous HTTP over libcurl. Requests run one after another on the client's own worker thread;
// each completion callback is posted to the main-thread queue given at construction, so game code
// only ever sees results on the main thread. TLS certificates and host names are always verified.
// Destroying the client (the game quitting) first lets what is queued go out, the last score report
// after a floor among them, for at most `drainLimit`; then it aborts the request in flight, drops
// the rest and says in the log how many were lost. Callbacks never run after destruction.
class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;
    static constexpr std::chrono::milliseconds DEFAULT_DRAIN_LIMIT{2000};

    // A client delivering results through `queue`, draining for at most `drainLimit` when destroyed.
    explicit HttpClient(MainThreadQueue& queue = MainThreadQueue::Main(),
                        std::chrono::milliseconds drainLimit = DEFAULT_DRAIN_LIMIT);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client, delivering through MainThreadQueue::Main().
    static HttpClient& Shared();

    // Sends a request; `done` runs on the main thread with the response.
    void Send(HttpRequest request, Callback done);
    // GET of `url` with optional headers and the default timeout.
    void Get(const std::string& url, Callback done, HttpHeaders headers = {});
    // POST of `body` to `url` with headers and the default timeout.
    void Post(const std::string& url, std::vector<uint8_t> body, HttpHeaders headers, Callback done);

    // Runs one exchange on the calling thread and returns its response (what the worker does). A
    // request that cannot be sent as asked (a timeout of 0 or less, a method, header or option that
    // is refused) comes back at once with an error saying why. `abort` can stop it from elsewhere.
    static HttpResponse Perform(const HttpRequest& request, HttpAbort* abort = nullptr);

private:
    // Sets libcurl up once per process, before any transfer.
    static void InitLibrary();

    MainThreadQueue& queue;
    std::chrono::milliseconds drainLimit;
    std::shared_ptr<std::atomic<bool>> closed;  // set first thing when the client is destroyed
    std::shared_ptr<HttpAbort> aborting;
    std::unique_ptr<SerialExecutor> worker;
};

} // namespace engine
