#pragma once

#include <optional>
#include <string>

#include "server/Storage.h"

namespace httplib {
struct Request;
struct Response;
}

namespace server {

// Checks that a request speaks for the player its path names: the header
// "Authorization: Bearer <token>" must hold that player's token. A token reaches only its own
// player's saves and scores.
class PlayerAuth {
public:
    // The token of the request's Authorization header, or "" when it has none of the right shape.
    static std::string BearerToken(const httplib::Request& request);
    // The player named by the path's `id` when the request's token is theirs; otherwise answers
    // 401 (no or unknown token) or 403 (another player's data) and gives nothing.
    static std::optional<Player> Require(const httplib::Request& request, httplib::Response& response,
                                         Storage& storage, const std::string& id);
};

} // namespace server
