/*
 * Sends HTTP requests in the background and returns the answers through a main-thread queue. Get
 * and Post fill in a request for Send, which gives the worker a job that runs Perform and queues
 * the callback. Two shared flags steer shutdown: one silences callbacks, the other stops
 * transfers.
 */
#include "engine/core/HttpClient.h"

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SerialExecutor.h"

namespace engine {

HttpClient::HttpClient(MainThreadQueue& queue, std::chrono::milliseconds drainLimit)
    : queue(queue),
      drainLimit(drainLimit),
      closed(std::make_shared<std::atomic<bool>>(false)),
      aborting(std::make_shared<HttpAbort>()),
      worker(std::make_unique<SerialExecutor>("http")) {
    InitLibrary();
}

// Callbacks are silenced before the wait, so a result delivered from then on reaches nobody, even
// if its request completes.
HttpClient::~HttpClient() {
    closed->store(true);
    const std::size_t unsent = worker->WaitIdleFor(drainLimit);
    if (unsent > 0) {
        Log::Warning("HTTP: {} request(s) not done {} ms after the client was closed; dropped", unsent,
                     drainLimit.count());
    }
    aborting->Abort();
    worker.reset();  // the worker skips what is queued; the transfer in flight is woken and stops
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::Send(HttpRequest request, Callback done) {
    // The job shares ownership of both flags because its queued callback may outlast the client.
    // The queue is held by reference, so it must outlive the worker's jobs.
    worker->Post([request = std::move(request), done = std::move(done), abort = aborting, closed = closed,
                  &queue = queue]() {
        if (abort->Aborted()) return;
        HttpResponse response = Perform(request, abort.get());
        if (abort->Aborted()) return;
        // What is sent while the client closes is never answered: its owner may be gone.
        queue.Post([done, closed, response = std::move(response)]() mutable {
            if (!closed->load()) done(std::move(response));
        });
    });
}

void HttpClient::Get(const std::string& url, Callback done, HttpHeaders headers) {
    HttpRequest request;
    request.url = url;
    request.headers = std::move(headers);
    Send(std::move(request), std::move(done));
}

void HttpClient::Post(const std::string& url, std::vector<uint8_t> body, HttpHeaders headers, Callback done) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = std::move(headers);
    request.body = std::move(body);
    Send(std::move(request), std::move(done));
}

} // namespace engine
