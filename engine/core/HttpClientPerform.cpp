// One HTTP exchange over libcurl, as the client's worker runs it: the request checked, every option
// set and checked, and the transfer run on a multi handle that an abort can wake.
#include <memory>
#include <mutex>
#include <string>

#include <curl/curl.h>

#include "engine/core/HttpClient.h"

namespace engine {

namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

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
        return 0;  // makes libcurl stop the transfer
    }
    sink->body.insert(sink->body.end(), data, data + bytes);
    return bytes;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Refuses what libcurl would send badly or dangerously: other methods, header injection.
std::string CheckRequest(const HttpRequest& request) {
    if (request.method != "GET" && request.method != "POST")
        return "unsupported method '" + request.method + "'";
    // libcurl reads 0 as no limit at all: one silent server would then hold the worker for ever.
    if (request.timeout.count() <= 0) {
        return "timeout of " + std::to_string(request.timeout.count()) + " ms: a request needs one above 0";
    }
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
            name.find(':') != std::string::npos) {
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

struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// Sets options in turn and keeps the first one libcurl refuses, by name: a request is never sent
// with one of its options missing.
class Options {
public:
    explicit Options(CURL* handle) : handle(handle) {}

    template <class T>
    Options& Set(CURLoption option, T value) {
        if (!error.empty()) return *this;
        const CURLcode code = curl_easy_setopt(handle, option, value);
        if (code != CURLE_OK) {
            const curl_easyoption* known = curl_easy_option_by_id(option);
            error = std::string("cannot set the HTTP option ") +
                    (known ? known->name : std::to_string(option)) + ": " + curl_easy_strerror(code);
        }
        return *this;
    }

    std::string error;

private:
    CURL* handle;
};

std::string SetOptions(CURL* h, const HttpRequest& request, curl_slist* headers, BodySink& sink,
                       char* errorText) {
    const long timeoutMs = static_cast<long>(request.timeout.count());
    Options options(h);
    options.Set(CURLOPT_URL, request.url.c_str())
        .Set(CURLOPT_PROTOCOLS_STR, "http,https")
        .Set(CURLOPT_NOSIGNAL, 1L)
        .Set(CURLOPT_TIMEOUT_MS, timeoutMs)
        .Set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs)
        .Set(CURLOPT_SSL_VERIFYPEER, 1L)
        .Set(CURLOPT_SSL_VERIFYHOST, 2L)
        .Set(CURLOPT_HTTPHEADER, headers)
        .Set(CURLOPT_WRITEFUNCTION, AppendBody)
        .Set(CURLOPT_WRITEDATA, &sink)
        .Set(CURLOPT_ERRORBUFFER, errorText);
    if (!request.caFile.empty()) options.Set(CURLOPT_CAINFO, request.caFile.c_str());
    if (request.method == "POST") {
        // Never a null pointer here: libcurl would then read the body from stdin.
        static const char EMPTY[] = "";
        const void* data = request.body.empty() ? static_cast<const void*>(EMPTY) : request.body.data();
        options.Set(CURLOPT_POST, 1L)
            .Set(CURLOPT_POSTFIELDS, data)
            .Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    return options.error;
}

// The result of a transfer that has stopped running on `multi`.
CURLcode Finished(CURLM* multi) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) return message->data.result;
    }
    return CURLE_RECV_ERROR;
}

// Runs the transfer on a multi handle of its own, whose wait `abort` can wake from another thread.
CURLcode Transfer(CURL* easy, HttpAbort* abort) {
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
    if (abort) abort->Attach(multi.get());
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0) {
            result = Finished(multi.get());
            break;
        }
        if (abort && abort->Aborted()) break;
        // libcurl shortens the wait to its own next timer, so the request's timeout still holds.
        if (curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (abort && abort->Aborted()) break;
    }
    if (abort) abort->Attach(nullptr);
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

void HttpClient::InitLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse HttpClient::Perform(const HttpRequest& request, HttpAbort* abort) {
    InitLibrary();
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
    BodySink sink{response.body, request.maxBodyBytes};
    response.error = SetOptions(handle.get(), request, headers.get(), sink, errorText);
    if (!response.error.empty()) return response;

    const CURLcode result = Transfer(handle.get(), abort);
    if (result != CURLE_OK) {
        response.body.clear();
        if (sink.overflowed)
            response.error = "answer longer than " + std::to_string(request.maxBodyBytes) + " bytes";
        else if (result == CURLE_ABORTED_BY_CALLBACK)
            response.error = "aborted";
        else
            response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        return response;
    }
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
    if (response.status < 200 || response.status >= 300) {
        response.error = "HTTP status " + std::to_string(response.status);
    }
    return response;
}

}  // namespace engine
