/*
 * Answers GET requests with the current UTC time as JSON. The handler reads the clock anew for
 * each request, and Answer works only from the moment it is given.
 */
#include "server/TimeEndpoint.h"

#include <ctime>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace server {

std::string TimeEndpoint::Answer(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    // The reentrant form fills a local struct, so request threads share no buffer.
    gmtime_r(&seconds, &utc);
    // Keeps the keys in insertion order; the plain json type would sort them.
    nlohmann::ordered_json answer;
    // The struct counts years from 1900 and months from 0: March 2021 is 121 and 2.
    answer["year"] = utc.tm_year + 1900;
    answer["month"] = utc.tm_mon + 1;
    answer["day"] = utc.tm_mday;
    answer["hour"] = utc.tm_hour;
    answer["minute"] = utc.tm_min;
    // A leap second (60) would be no valid time for the game's clock.
    answer["second"] = utc.tm_sec > 59 ? 59 : utc.tm_sec;
    return answer.dump();
}

void TimeEndpoint::Register(httplib::Server& server) {
    server.Get(PATH, [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "no-store");
        response.set_content(Answer(std::chrono::system_clock::now()), "application/json");
    });
}

} // namespace server
