#pragma once

#include <cstddef>

namespace httplib {
class Server;
struct Request;
}

namespace server {

class Storage;

// "/crash.php": a POST of a save file with the headers device, version, point, game, exception
// and stacktrace (URI-escaped; kept unescaped) and "Content-Type: multipart/form-data". Each report is stored with
// its body byte for byte and answered with {"id": n}; the game ignores the answer.
class CrashEndpoint {
public:
    static constexpr const char* PATH = "/crash.php";
    static constexpr const char* CONTENT_TYPE = "multipart/form-data";
    static constexpr std::size_t MAX_BODY_BYTES = 4u << 20;
    static constexpr std::size_t MAX_HEADER_BYTES = 4096;

    static void Register(httplib::Server& server, Storage& storage);
    // The game sends its raw body under "multipart/form-data" with no boundary, which httplib
    // would refuse to parse as a form; before routing, such a request's type is renamed so its
    // body is read as plain bytes.
    static void TakeRawBody(httplib::Request& request);
};

} // namespace server
