#pragma once

#include <chrono>
#include <string>

namespace httplib {
class Server;
}

namespace server {

// "/time.php": the game's clock for offline earnings. A GET answers with one JSON object of the
// current UTC date and time as numbers: {"year":2021,"month":3,"day":14,"hour":9,"minute":5,"second":30}.
class TimeEndpoint {
public:
    static constexpr const char* PATH = "/time.php";

    // The answer's text for the moment `now`.
    static std::string Answer(std::chrono::system_clock::time_point now);
    // Serves PATH on `server`.
    static void Register(httplib::Server& server);
};

} // namespace server
