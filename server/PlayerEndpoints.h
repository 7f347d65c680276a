#pragma once

#include <cstddef>

namespace httplib {
class Server;
}

namespace server {

class Storage;

// Sign-in and cloud saves:
//   POST /players                      {"name": optional} -> 201 {"id", "token", "name"}
//   GET  /players/{id}/save            -> the save's bytes, progress in "X-Progress"; 404 without one
//   POST /players/{id}/save            the save's bytes, "X-Progress: <total floors>"
// A new player's token is shown once, in the sign-in answer; the server keeps only its hash.
class PlayerEndpoints {
public:
    static constexpr std::size_t MAX_SAVE_BYTES = 4u << 20;
    static constexpr std::size_t MAX_SIGN_IN_BYTES = 1024;
    static constexpr std::size_t MAX_NAME_BYTES = 24;
    // The one save key the game uses.
    static constexpr const char* SAVE_KEY = "saving";

    static void Register(httplib::Server& server, Storage& storage);
};

} // namespace server
