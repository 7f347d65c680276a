#include "engine/core/HttpClient.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "engine/core/SerialExecutor.h"

namespace engine {

namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where the answer's bytes go, with the cap that keeps a misbehaving server from exhausting memory.
struct BodySink {
    std::vector<uint8_t>& body;
    std::size_t limit;
    bool overflowed = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<BodySink*>(target);
    const std::size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->limit) {
        sink->overflowed = true;
        return 0; // makes libcurl stop the transfer
    }
    sink->body.insert(sink->body.end(), data, data + bytes);
    return bytes;
}

int CheckAbort(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abort = static_cast<const std::atomic<bool>*>(flag);
    return abort && abort->load() ? 1 : 0;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Refuses what libcurl would send badly or dangerously: other methods, header injection.
std::string CheckRequest(const HttpRequest& request) {
    if (request.method != "GET" && request.method != "POST") return "unsupported method '" + request.method + "'";
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            return "header '" + name + "' is not a single-line 'Name: value' pair";
        }
    }
    return "";
}

curl_slist* BuildHeaders(const HttpRequest& request) {
    curl_slist* list = nullptr;
    // No "Expect: 100-continue" round trip before POST bodies.
    list = curl_slist_append(list, "Expect:");
    for (const auto& [name, value] : request.headers) {
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    return list;
}

} // namespace

HttpClient::HttpClient(MainThreadQueue& queue)
    : queue(queue), aborting(std::make_shared<std::atomic<bool>>(false)),
      worker(std::make_unique<SerialExecutor>("http")) {
    InitCurlOnce();
}

HttpClient::~HttpClient() {
    aborting->store(true);
    worker.reset(); // the worker skips what is queued and the transfer in flight stops at its next check
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::Send(HttpRequest request, Callback done) {
    worker->Post([request = std::move(request), done = std::move(done), abort = aborting, &queue = queue]() {
        if (abort->load()) return;
        HttpResponse response = Perform(request, abort.get());
        if (abort->load()) return;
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

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* abort) {
    InitCurlOnce();
    HttpResponse response;
    response.error = CheckRequest(request);
    if (!response.error.empty()) return response;

    std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) {
        response.error = "cannot create an HTTP handle";
        return response;
    }
    std::unique_ptr<curl_slist, ListDeleter> headers(BuildHeaders(request));
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* h = handle.get();
    const long timeoutMs = static_cast<long>(request.timeout.count());
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, request.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, AppendBody);
    BodySink sink{response.body, request.maxBodyBytes};
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, CheckAbort);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, abort);
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // Never a null pointer here: libcurl would then read the body from stdin.
        static const char EMPTY[] = "";
        const void* data = request.body.empty() ? static_cast<const void*>(EMPTY) : request.body.data();
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, data);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode result = curl_easy_perform(h);
    if (result != CURLE_OK) {
        response.body.clear();
        if (sink.overflowed) response.error = "answer longer than " + std::to_string(request.maxBodyBytes) + " bytes";
        else response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        return response;
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    if (response.status < 200 || response.status >= 300) {
        response.error = "HTTP status " + std::to_string(response.status);
    }
    return response;
}

} // namespace engine
