#pragma once

#include <cstdint>

namespace httplib {
class Server;
}

namespace server {

class Storage;

// Leaderboards, one per location (0 the Earth, 1 the Moon), each keeping a player's best score:
//   POST /players/{id}/scores/{board}  {"score": floors} -> {"score": the best kept}
//   GET  /players/{id}/scores/{board}  -> {"rank", "total"}; rank 0 without a score
//   GET /leaderboards/{board}?count=N  -> {"total", "entries": [{"rank", "name", "score"}]}
class ScoreEndpoints {
public:
    static constexpr int BOARDS = 2;
    static constexpr int64_t MAX_SCORE = 1000000000;
    static constexpr int MAX_LIST = 100;

    static void Register(httplib::Server& server, Storage& storage);
};

} // namespace server
