#pragma once

#include <cstddef>
#include <string>

namespace server {

// Secrets and ids the server hands out. A token is 32 random bytes as 64 hex digits; the server
// keeps only its SHA-256 hash, so a stolen database gives no way to act as a player.
class Tokens {
public:
    static constexpr std::size_t TOKEN_HEX_DIGITS = 64;
    static constexpr std::size_t ID_HEX_DIGITS = 16;

    static std::string NewToken();
    // A player's public id: 8 random bytes as 16 hex digits.
    static std::string NewPublicId();
    // The SHA-256 of `token`, as 64 hex digits.
    static std::string Hash(const std::string& token);
    // True for a text of exactly `digits` lower-case hex digits.
    static bool IsHex(const std::string& text, std::size_t digits);
};

} // namespace server
