#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace game {

// A save file sent to the crash endpoint with what went wrong, so a broken save can be examined.
struct CrashUpload {
    static constexpr const char* PATH = "/crash.php";
    static constexpr const char* GAME = "Brick Spire";
    static constexpr const char* CONTENT_TYPE = "multipart/form-data";
    // Longest text of one header before escaping; longer texts are cut at a character boundary,
    // since servers refuse very long header lines and would drop the whole report.
    static constexpr std::size_t MAX_HEADER_TEXT = 1024;

    std::string device;
    std::string version;
    std::string point;
    std::string exception;
    std::string stacktrace;
    std::vector<uint8_t> body;

    // The headers in their fixed order (device, version, point, game, exception, stacktrace, each
    // capped and escaped; then the unescaped content type).
    std::vector<std::pair<std::string, std::string>> Headers() const;

    // Percent-encodes what is neither unreserved nor reserved in a URI (RFC 3986), byte by byte:
    // a space becomes "%20", a line break "%0A", "%" itself "%25".
    static std::string EscapeUri(const std::string& text);
    // `text` cut to at most `limit` bytes without splitting a UTF-8 character.
    static std::string Cap(const std::string& text, std::size_t limit);
};

// Where crash uploads go: the game's server, or a folder on the device when there is none.
// Upload is called on the main thread and returns at once; failures end silently.
class CrashUploader {
public:
    virtual ~CrashUploader() = default;
    virtual void Upload(CrashUpload upload) = 0;
};

} // namespace game
