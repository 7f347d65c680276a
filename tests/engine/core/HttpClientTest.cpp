#include "engine/core/HttpClient.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SilentServer.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThreadQueue;

namespace {

// A client delivering into its own queue, and a loopback server with the routes the tests use.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server.Server();
        s.Get("/time.php", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"year": 2026, "month": 12})", "application/json");
        });
        s.Post("/crash.php", [this](const httplib::Request& req, httplib::Response& res) {
            receivedBody = req.body;
            receivedDevice = req.get_header_value("device");
            receivedType = req.get_header_value("Content-Type");
            res.set_content("stored", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            res.set_content("late", "text/plain");
        });
        s.Post("/score", [this](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ++scoresReceived;
            res.set_content("ok", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        server.Start();
    }

    // Sends a request and pumps the queue, as the frame loop does, until its answer arrives or
    // `limit` has passed.
    std::optional<HttpResponse> ExchangeWithin(HttpRequest request, std::chrono::milliseconds limit) {
        auto answer = std::make_shared<std::optional<HttpResponse>>();
        client.Send(std::move(request), [answer](HttpResponse response) { *answer = std::move(response); });
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!*answer && std::chrono::steady_clock::now() < end) {
            queue.RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *answer;
    }
    HttpResponse Exchange(HttpRequest request) {
        return ExchangeWithin(std::move(request), std::chrono::hours(1)).value();
    }

    HttpRequest Get(const std::string& path) {
        HttpRequest request;
        request.url = server.Url(path);
        return request;
    }

    tests::LoopbackServer server;
    MainThreadQueue queue;
    HttpClient client{queue};
    std::string receivedBody, receivedDevice, receivedType;
    std::atomic<int> scoresReceived{0};
};

} // namespace

TEST_F(HttpClientTest, GetReturnsStatusAndBody) {
    const HttpResponse response = Exchange(Get("/time.php"));
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.BodyText(), R"({"year": 2026, "month": 12})");
}

TEST_F(HttpClientTest, PostSendsBytesAndHeaders) {
    HttpRequest request;
    request.method = "POST";
    request.url = server.Url("/crash.php");
    request.headers = {{"device", "desk top; v=1"}, {"Content-Type", "application/octet-stream"}};
    request.body = {0x00, 0x01, 0xFF, 0x00, 0x7F};
    const HttpResponse response = Exchange(request);
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.BodyText(), "stored");
    EXPECT_EQ(receivedBody, std::string("\x00\x01\xff\x00\x7f", 5)); // binary body, zero bytes included
    EXPECT_EQ(receivedDevice, "desk top; v=1");
    EXPECT_EQ(receivedType, "application/octet-stream");
}

TEST_F(HttpClientTest, ErrorStatusIsAnHttpErrorWithItsBody) {
    const HttpResponse response = Exchange(Get("/missing"));
    EXPECT_FALSE(response.Ok());
    EXPECT_FALSE(response.IsNetworkError());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.error, "HTTP status 404");
    EXPECT_EQ(response.BodyText(), "no such page");
}

TEST_F(HttpClientTest, RefusedConnectionIsANetworkError) {
    HttpRequest request = Get("/time.php");
    server.Stop(); // nothing listens on the port any more
    const HttpResponse response = Exchange(request);
    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, SlowServerHitsTheRequestTimeout) {
    HttpRequest request = Get("/slow");
    request.timeout = std::chrono::milliseconds(200);
    const HttpResponse response = Exchange(request);
    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, OversizedAnswerIsCutOffAsAnError) {
    HttpRequest request = Get("/big");
    request.maxBodyBytes = 1000;
    const HttpResponse response = Exchange(request);
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.error, "answer longer than 1000 bytes");
    EXPECT_TRUE(response.body.empty());
    request.maxBodyBytes = 4096; // exactly the limit is fine
    EXPECT_EQ(Exchange(request).body.size(), 4096u);
}

TEST_F(HttpClientTest, UnsafeRequestsAreRefusedBeforeSending) {
    struct Case {
        const char* what;
        HttpRequest request;
        const char* error;
    };
    HttpRequest injected = Get("/time.php");
    injected.headers = {{"device", "x\r\nX-Evil: 1"}};
    HttpRequest method = Get("/time.php");
    method.method = "DELETE";
    HttpRequest scheme = Get("/time.php");
    scheme.url = "file:///etc/passwd";
    HttpRequest longUrl = Get("/time.php?" + std::string(9'000'000, 'a'));  // past libcurl's 8 MB
    const Case cases[] = {
        {"header injection", injected, "header 'device' is not a single-line"},
        {"method", method, "unsupported method 'DELETE'"},
        {"scheme", scheme, "Protocol \"file\" not supported or disabled"},
        {"an option libcurl refuses", longUrl, "cannot set the HTTP option URL:"},
    };
    for (const Case& c : cases) {
        const HttpResponse response = Exchange(c.request);
        EXPECT_FALSE(response.Ok()) << c.what;
        EXPECT_TRUE(response.body.empty()) << c.what;
        EXPECT_NE(response.error.find(c.error), std::string::npos) << c.what << ": " << response.error;
    }
}

// Against a server that never answers: a timeout of 0 (libcurl's "no limit") or less must not let a
// request hang, and the requests behind it must still go out.
TEST_F(HttpClientTest, ATimeoutOfZeroOrLessIsRefusedAndLaterRequestsStillRun) {
    tests::SilentServer silent;
    for (long milliseconds : {0L, -1L, -10000L}) {
        HttpRequest hanging;
        hanging.url = silent.Url("/time.php");
        hanging.timeout = std::chrono::milliseconds(milliseconds);
        const std::optional<HttpResponse> refused = ExchangeWithin(hanging, std::chrono::seconds(5));
        ASSERT_TRUE(refused) << milliseconds << " ms: the request hangs";
        EXPECT_EQ(refused->error,
                  "timeout of " + std::to_string(milliseconds) + " ms: a request needs one above 0");
        const std::optional<HttpResponse> next = ExchangeWithin(Get("/time.php"), std::chrono::seconds(5));
        ASSERT_TRUE(next) << "the request behind it never ran";
        EXPECT_TRUE(next->Ok()) << next->error;
    }
    EXPECT_EQ(silent.Connections(), 0);
}

// The game quits right after a floor: the reports it queued last still go out (one after another,
// each taking a while to be answered) before the client is gone, and nothing is said to be lost.
// Their callbacks do not run: no frame will deliver them.
TEST_F(HttpClientTest, ClosingTheClientSendsWhatIsQueuedFirst) {
    tests::LogCapture log;
    MainThreadQueue ownQueue;
    auto closing = std::make_unique<HttpClient>(ownQueue, std::chrono::milliseconds(2000));
    bool answered = false;
    for (int i = 0; i < 3; ++i) closing->Post(server.Url("/score"), {'4', '2'}, {}, [&](HttpResponse) { answered = true; });
    closing.reset();
    EXPECT_EQ(scoresReceived.load(), 3);
    EXPECT_FALSE(log.Contains(engine::LogLevel::WARNING, "dropped"));
    ownQueue.RunPending();
    EXPECT_FALSE(answered);
}

// A server that never answers cannot hold the quit: at the drain's limit the request in flight is
// stopped at once (not at its own 60 s timeout), its connection closed, the one behind it dropped
// unsent, and the log says two were lost.
TEST_F(HttpClientTest, ClosingTheClientStopsWhatTheDrainCannotFinishAtItsLimit) {
    tests::SilentServer silent;
    tests::LogCapture log;
    MainThreadQueue ownQueue;
    constexpr auto LIMIT = std::chrono::milliseconds(300);
    auto doomed = std::make_unique<HttpClient>(ownQueue, LIMIT);
    HttpRequest request;
    request.url = silent.Url("/time.php");
    request.timeout = std::chrono::seconds(60);
    bool answered = false;
    doomed->Send(request, [&](HttpResponse) { answered = true; });
    doomed->Send(request, [&](HttpResponse) { answered = true; });
    ASSERT_TRUE(silent.WaitForRequests(1, std::chrono::seconds(5)));
    const auto before = std::chrono::steady_clock::now();
    doomed.reset();
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_GE(took, LIMIT);
    EXPECT_LT(took, LIMIT + std::chrono::milliseconds(500));
    EXPECT_TRUE(silent.WaitForPeersToClose(std::chrono::seconds(5)));
    EXPECT_EQ(silent.Connections(), 1) << "the second request is never sent";
    ownQueue.RunPending();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "2 request(s) not done 300 ms after the client was closed; dropped"));
}

TEST_F(HttpClientTest, ResultsWaitForTheMainThreadQueue) {
    bool delivered = false;
    client.Get(server.Url("/time.php"), [&](HttpResponse) { delivered = true; });
    // Without draining the queue the callback can never run, however long the exchange takes.
    while (queue.PendingCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(delivered);
    queue.RunPending();
    EXPECT_TRUE(delivered);
}
