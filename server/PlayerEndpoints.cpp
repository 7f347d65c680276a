/*
 * Signs players in and moves their cloud saves between requests and the storage. Sign-in makes an
 * id and a token and stores the token's hash; later save requests carry both, and
 * PlayerAuth::Require matches them before a save is read or written. Each handler answers once and
 * returns at the first failed check, so nothing is stored for a refused request.
 */
#include "server/PlayerEndpoints.h"

#include <optional>
#include <string>

#include <httplib.h>

#include "server/PlayerAuth.h"
#include "server/Replies.h"
#include "server/Storage.h"
#include "server/Tokens.h"
#include "server/WholeNumber.h"

namespace server {

namespace {

// A name shown on leaderboards: valid UTF-8 of 1 to MAX_NAME_BYTES bytes without control characters.
bool IsGoodName(const std::string& name) {
    // The limit counts bytes, not characters: twelve two-byte letters fill all 24.
    if (name.empty() || name.size() > PlayerEndpoints::MAX_NAME_BYTES) return false;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The high bits of the first byte give the length of the character. For 0xC3, shifting
        // right by 5 gives 6, so it takes two bytes. A stray continuation byte such as 0x80
        // matches no case and gives 0.
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length is checked against the end before the loop below reads the following bytes.
        // Control characters, 0x7F included, are looked for among single bytes.
        if (length == 0 || i + length > name.size() || (length == 1 && (c < 0x20 || c == 0x7F))) return false;
        for (int k = 1; k < length; ++k) {
            // Each following byte must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

void SignIn(const httplib::Request& request, httplib::Response& response, Storage& storage) {
    std::string name;
    // The body is optional: an empty one signs in without a chosen name.
    if (!request.body.empty()) {
        auto body = Replies::JsonObjectBody(request, response, PlayerEndpoints::MAX_SIGN_IN_BYTES);
        if (!body) return;
        if (body->contains("name")) {
            // The type is tested first because get<std::string> throws on another type, which
            // would end as a 500 instead of a 400. An empty string is refused here, unlike a
            // missing name.
            if (!(*body)["name"].is_string() || !IsGoodName((*body)["name"].get<std::string>())) {
                Replies::Error(response, 400, "'name' must be 1 to 24 bytes of text without control characters");
                return;
            }
            name = (*body)["name"].get<std::string>();
        }
    }
    const std::string id = Tokens::NewPublicId();
    // An id starting with 3fa9 gives "Player 3fa9", 11 bytes and so within the name limit.
    if (name.empty()) name = "Player " + id.substr(0, 4);
    const std::string token = Tokens::NewToken();
    storage.AddPlayer(id, Tokens::Hash(token), name);
    Replies::Json(response, 201, {{"id", id}, {"token", token}, {"name", name}});
}

void GetSave(const httplib::Request& request, httplib::Response& response, Storage& storage) {
    // The first capture of the route is the player id.
    const auto player = PlayerAuth::Require(request, response, storage, request.matches[1]);
    if (!player) return;
    const auto save = storage.GetSave(player->rowId, PlayerEndpoints::SAVE_KEY);
    if (!save) {
        Replies::Error(response, 404, "no cloud save yet");
        return;
    }
    response.set_header("X-Progress", std::to_string(save->progress));
    response.set_header("Cache-Control", "no-store");
    response.set_content(std::string(save->bytes.begin(), save->bytes.end()), "application/octet-stream");
}

void PutSave(const httplib::Request& request, httplib::Response& response, Storage& storage) {
    const auto player = PlayerAuth::Require(request, response, storage, request.matches[1]);
    if (!player) return;
    // The server-wide body cap is 4096 bytes higher, so a save slightly too long reaches this
    // check and gets the exact limit in its answer.
    if (request.body.size() > PlayerEndpoints::MAX_SAVE_BYTES) {
        Replies::Error(response, 413, "a save is at most " + std::to_string(PlayerEndpoints::MAX_SAVE_BYTES) + " bytes");
        return;
    }
    if (request.body.empty()) {
        Replies::Error(response, 400, "an empty save is not stored");
        return;
    }
    // The upper bound keeps the value within a signed 32-bit integer.
    const auto progress = ParseWholeNumber(request.get_header_value("X-Progress"), 0, INT32_MAX);
    if (!progress) {
        Replies::Error(response, 400, "'X-Progress' must be a floor count from 0 to 2147483647");
        return;
    }
    // The row comes from the authenticated player and not from the path.
    storage.PutSave(player->rowId, PlayerEndpoints::SAVE_KEY,
                    std::vector<uint8_t>(request.body.begin(), request.body.end()), *progress);
    Replies::Json(response, 200, {{"stored", request.body.size()}, {"progress", *progress}});
}

} // namespace

// The pattern takes exactly 16 lowercase hex digits, so another form of id never reaches the
// handlers. The storage is captured by reference and must outlive the server.
void PlayerEndpoints::Register(httplib::Server& server, Storage& storage) {
    server.Post("/players", [&storage](const httplib::Request& request, httplib::Response& response) {
        SignIn(request, response, storage);
    });
    server.Get("/players/([0-9a-f]{16})/save", [&storage](const httplib::Request& request, httplib::Response& response) {
        GetSave(request, response, storage);
    });
    server.Post("/players/([0-9a-f]{16})/save", [&storage](const httplib::Request& request, httplib::Response& response) {
        PutSave(request, response, storage);
    });
}

} // namespace server
