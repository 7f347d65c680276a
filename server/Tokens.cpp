/*
 * Makes random hex texts and token hashes with OpenSSL, and checks the form of such texts. What it
 * makes passes through ToHex, whose lower-case digits are the form IsHex accepts. A failing
 * OpenSSL call throws instead of returning a text.
 */
#include "server/Tokens.h"

#include <stdexcept>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace server {

namespace {

std::string ToHex(const unsigned char* bytes, std::size_t count) {
    static const char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // High half first, and leading zeros stay: byte 10 gives "0a".
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 15];
    }
    return text;
}

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    // On failure the buffer could still hold its initial zeros, a predictable token.
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
    return ToHex(random.data(), bytes);
}

} // namespace

std::string Tokens::NewToken() { return RandomHex(TOKEN_HEX_DIGITS / 2); }

std::string Tokens::NewPublicId() { return RandomHex(ID_HEX_DIGITS / 2); }

std::string Tokens::Hash(const std::string& token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(token.data(), token.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("cannot hash a token");
    }
    return ToHex(digest, size);
}

// Upper case is refused because Hash works on the characters: "AB" and "ab" have different hashes.
bool Tokens::IsHex(const std::string& text, std::size_t digits) {
    if (text.size() != digits) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

} // namespace server
