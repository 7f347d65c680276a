/*
 * Checks the time endpoint at two levels. The first test calls the answer function directly with
 * fixed instants and compares the exact JSON text, so field order counts. The fixture's tests
 * start a server process on its own temporary folder and send it requests built by one helper,
 * each changing only what it is about: the trusted certificate, the scheme or a restart.
 */
#include <chrono>
#include <ctime>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/HttpClient.h"
#include "server/TimeEndpoint.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using std::chrono::system_clock;

// A tm counts years from 1900 and months from 0, so March 2021 is stored as 121 and 2. timegm
// reads the fields as UTC; mktime would shift the result by the machine's time zone.
system_clock::time_point Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return system_clock::from_time_t(timegm(&tm));
}

TEST(TimeEndpointAnswer, GivesTheUtcDateAndTimeAsNumbersInOrder) {
    struct Case {
        system_clock::time_point when;
        const char* text;
    };
    const Case cases[] = {
        {Utc(2021, 3, 14, 9, 5, 30), R"({"year":2021,"month":3,"day":14,"hour":9,"minute":5,"second":30})"},
        {Utc(2024, 2, 29, 23, 59, 59), R"({"year":2024,"month":2,"day":29,"hour":23,"minute":59,"second":59})"},
        {system_clock::from_time_t(0), R"({"year":1970,"month":1,"day":1,"hour":0,"minute":0,"second":0})"},
    };
    for (const auto& c : cases) EXPECT_EQ(server::TimeEndpoint::Answer(c.when), c.text);
}

class TimeServerTest : public testing::Test {
protected:
    void SetUp() override { process.Start(); }

    engine::HttpRequest TimeRequest() const {
        engine::HttpRequest request;
        request.url = process.Url("/time.php");
        request.caFile = process.CertificateFile().string();
        request.timeout = std::chrono::milliseconds(5000);
        return request;
    }

    tests::TempFolder data{"time-server"};
    // Must stay declared after the folder: it is built from the folder's path, and members are
    // destroyed in reverse order, so it goes first.
    tests::ServerProcess process{data.Path()};
};

TEST_F(TimeServerTest, AnswersTheCurrentUtcTimeOverVerifiedHttps) {
    const auto before = system_clock::now();
    const engine::HttpResponse response = engine::HttpClient::Perform(TimeRequest());
    ASSERT_TRUE(response.Ok()) << response.error;
    const auto answer = nlohmann::json::parse(response.BodyText());
    const auto when = Utc(answer.at("year"), answer.at("month"), answer.at("day"), answer.at("hour"),
                          answer.at("minute"), answer.at("second"));
    // The answer carries whole seconds only. A request sent at 12:00:05.7 may be answered with
    // 12:00:05, which is earlier than the unrounded start.
    EXPECT_GE(when, std::chrono::floor<std::chrono::seconds>(before));
    EXPECT_LE(when, system_clock::now());
}

TEST_F(TimeServerTest, IsRefusedByAClientThatDoesNotTrustItsCertificate) {
    engine::HttpRequest request = TimeRequest();
    request.caFile.clear();
    const engine::HttpResponse response = engine::HttpClient::Perform(request);
    EXPECT_TRUE(response.IsNetworkError()) << "status " << response.status;
}

TEST_F(TimeServerTest, SpeaksNoPlainHttp) {
    engine::HttpRequest request = TimeRequest();
    request.url = "http://127.0.0.1:" + std::to_string(process.Port()) + "/time.php";
    const engine::HttpResponse response = engine::HttpClient::Perform(request);
    EXPECT_FALSE(response.Ok());
    EXPECT_TRUE(response.body.empty());
}

TEST_F(TimeServerTest, KeepsItsCertificateAcrossRestarts) {
    const std::string first = data.Read("server-cert.pem");
    // Only the process is replaced; the folder object lives on, so the second start finds the
    // files of the first.
    process.Kill(SIGTERM);
    process.Start();
    EXPECT_EQ(data.Read("server-cert.pem"), first);
    EXPECT_TRUE(engine::HttpClient::Perform(TimeRequest()).Ok());
}

} // namespace
