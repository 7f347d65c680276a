#include "engine/core/HttpClient.h"

#include <memory>
#include <string>

#include "engine/core/SerialExecutor.h"

namespace engine {

HttpClient::HttpClient(MainThreadQueue& queue)
    : queue(queue),
      aborting(std::make_shared<HttpAbort>()),
      worker(std::make_unique<SerialExecutor>("http")) {
    InitLibrary();
}

HttpClient::~HttpClient() {
    aborting->Abort();
    worker.reset();  // the worker skips what is queued; the transfer in flight is woken and stops
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::Send(HttpRequest request, Callback done) {
    worker->Post([request = std::move(request), done = std::move(done), abort = aborting, &queue = queue]() {
        if (abort->Aborted()) return;
        HttpResponse response = Perform(request, abort.get());
        if (abort->Aborted()) return;
        queue.Post([done, response = std::move(response)]() mutable { done(std::move(response)); });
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
