/*
 * Turns a request's Authorization header into a player, or into an error answer. Require checks
 * the token's shape, then looks its hash up, then compares the owner with the id from the path. A
 * caller that gets nothing must return at once, as the answer is already written.
 */
#include "server/PlayerAuth.h"

#include <httplib.h>

#include "server/Replies.h"
#include "server/Tokens.h"

namespace server {

std::string PlayerAuth::BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // case and the single space count.
    if (header.rfind(prefix, 0) != 0) return "";
    const std::string token = header.substr(prefix.size());
    return Tokens::IsHex(token, Tokens::TOKEN_HEX_DIGITS) ? token : "";
}

std::optional<Player> PlayerAuth::Require(const httplib::Request& request, httplib::Response& response,
                                          Storage& storage, const std::string& id) {
    const std::string token = BearerToken(request);
    if (token.empty()) {
        Replies::Error(response, 401, "missing or malformed 'Authorization: Bearer <token>'");
        return std::nullopt;
    }
    // The storage is searched by hash, so the token itself is not passed to it.
    auto player = storage.FindByTokenHash(Tokens::Hash(token));
    if (!player) {
        Replies::Error(response, 401, "unknown token");
        return std::nullopt;
    }
    if (player->id != id) {
        Replies::Error(response, 403, "this token belongs to another player");
        return std::nullopt;
    }
    return player;
}

} // namespace server
