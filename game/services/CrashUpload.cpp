/*
 * Builds the headers sent with a crash upload. Each text is capped first and escaped afterwards,
 * so the cut can't split a percent escape. Escaping can triple the length: 1024 capped bytes may
 * become 3072.
 */
#include "game/services/CrashUpload.h"

#include <cstring>

namespace game {

namespace {

bool KeptInUri(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // std::strchr also finds the terminating zero, so without the first test a zero byte would
    // count as allowed.
    return c != 0 && std::strchr("-._~:/?#[]@!$&'()*+,;=", c) != nullptr;
}

} // namespace

std::string CrashUpload::EscapeUri(const std::string& text) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so that bytes above 127 give valid HEX indexes: 0xC3 becomes "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (KeptInUri(c)) {
            escaped += ch;
        } else {
            escaped += '%';
            escaped += HEX[c >> 4];
            escaped += HEX[c & 15];
        }
    }
    return escaped;
}

std::string CrashUpload::Cap(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte dropped. For "aé" (three bytes) and limit 2 it is a continuation
    // byte, so end falls to 1 and "a" remains.
    std::size_t end = limit;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that was cut.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::vector<std::pair<std::string, std::string>> CrashUpload::Headers() const {
    const auto header = [](const char* name, const std::string& value) {
        return std::pair<std::string, std::string>(name, EscapeUri(Cap(value, MAX_HEADER_TEXT)));
    };
    return {header("device", device),       header("version", version),       header("point", point),
            header("game", GAME),           header("exception", exception),   header("stacktrace", stacktrace),
            {"Content-Type", CONTENT_TYPE}};
}

} // namespace game
