/*
 * Holds one player account, an id with its token, and stamps it on outgoing requests. The
 * constructor tries the kept file first, so a returning player is signed in before any request is
 * sent. Otherwise SignIn asks the server for an account, keeps it in memory and then writes it to
 * the file. Request reads that same pair, so it is meant to be called once IsSignedIn is true.
 */
#include "game/services/ServerConnection.h"

#include <fstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace game {

ServerConnection::ServerConnection(ServerAddress address, std::filesystem::path accountFile, std::string name,
                                   engine::HttpClient& http)
    : address(std::move(address)), accountFile(std::move(accountFile)), name(std::move(name)), http(http) {
    LoadAccount();
}

void ServerConnection::LoadAccount() {
    std::ifstream in(accountFile);
    if (!in) return;
    const auto account = engine::JsonValue::parse(in, nullptr, false);
    // A missing member reads as "" and fails the length test. Both strings then stay empty, so
    // IsSignedIn is false and the next SignIn asks for a new account.
    if (account.is_object() && account.value("id", "").size() == 16 && account.value("token", "").size() == 64) {
        id = account["id"];
        token = account["token"];
    } else {
        engine::Log::Warning("server account {} is unreadable; signing in anew", accountFile.string());
    }
}

void ServerConnection::KeepAccount() const {
    std::filesystem::create_directories(accountFile.parent_path());
    engine::AtomicFile::Write(accountFile, engine::JsonValue{{"id", id}, {"token", token}}.dump());
    // The token is the player's key to their saves: only the player may read it.
    std::filesystem::permissions(accountFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// With an account, `done` runs before this returns; otherwise it runs when the answer arrives. The
// answer's handler uses `this`, so the connection must still exist then.
void ServerConnection::SignIn(std::function<void(bool)> done) {
    if (IsSignedIn()) return done(true);
    engine::HttpRequest request = address.Request("POST", "/players");
    const std::string body = engine::JsonValue{{"name", name}}.dump();
    request.body.assign(body.begin(), body.end());
    request.headers.push_back({"Content-Type", "application/json"});
    http.Send(std::move(request), [this, done = std::move(done)](engine::HttpResponse response) {
        const auto answer = engine::JsonValue::parse(response.BodyText(), nullptr, false);
        if (response.status != 201 || !answer.is_object() || !answer.contains("id") || !answer.contains("token")) {
            engine::Log::Warning("server sign-in failed: {} {}", response.error, response.BodyText());
            return done(false);
        }
        id = answer["id"];
        token = answer["token"];
        // A failed write does not fail the sign-in: the account works from memory, though it may
        // then last for this run only.
        try {
            KeepAccount();
        } catch (const std::exception& error) {
            engine::Log::Error("the server account is not kept: {}", error.what());
        }
        done(true);
    });
}

engine::HttpRequest ServerConnection::Request(const std::string& method, const std::string& path) const {
    std::string resolved = path;
    // Replaces the first "{id}", 4 characters long: "/players/{id}/save" with id 0123456789abcdef
    // becomes "/players/0123456789abcdef/save". A path without it is left as it is.
    if (const auto at = resolved.find("{id}"); at != std::string::npos) resolved.replace(at, 4, id);
    engine::HttpRequest request = address.Request(method, resolved);
    request.headers.push_back({"Authorization", "Bearer " + token});
    return request;
}

void ServerConnection::Send(engine::HttpRequest request, engine::HttpClient::Callback done) {
    http.Send(std::move(request), std::move(done));
}

} // namespace game
