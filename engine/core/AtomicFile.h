#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Thrown when a file cannot be written; the message names the file and the system's reason, and
// Code() gives the system's error number (errno; 0 when none applies), so a full disk can be told
// apart from other failures.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int code = 0) : std::runtime_error(message), code(code) {}
    int Code() const { return code; }

private:
    int code;
};

// Whole-file writes that never leave a half-written file under the real name: the bytes go to
// "<name>.tmp", are flushed to the disk (fsync), and the temporary file is then renamed over the
// target. A crash mid-way leaves the old file intact and at worst a stray ".tmp" that readers ignore.
// The temporary file is always created afresh (exclusively, never through a symbolic link), so a
// link planted under its name cannot redirect the bytes to another file.
class AtomicFile {
public:
    // Replaces `path` with `bytes` atomically; throws FileError on any failure.
    static void Write(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    // Write for text.
    static void Write(const std::filesystem::path& path, std::string_view text);
    // Creates `path` with `bytes`, flushed to the disk, only when nothing exists under that name (not
    // even a symbolic link); returns false when something does. Throws FileError on other failures.
    static bool WriteNew(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    // The temporary name Write uses for `path`.
    static std::filesystem::path TempPath(const std::filesystem::path& path);
};

} // namespace engine
