/*
 * Writes whole files with POSIX calls, which give control over exclusive creation and flushing.
 * Write builds the temporary file through WriteNew, renames it over the target and then syncs the
 * folder. That order matters: a rename ahead of the fsync could leave the real name pointing at
 * data not yet on the disk.
 */
#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const char* step) {
    // Read first, because building the message may itself change errno.
    const int error = errno;
    throw FileError("file '" + path.string() + "': " + step + " failed: " + std::strerror(error), error);
}

[[noreturn]] void CloseAndFail(int fd, const std::filesystem::path& path, const char* step) {
    // close may overwrite errno, so the reason of the failed step is kept and put back for Fail.
    const int error = errno;
    ::close(fd);
    errno = error;
    Fail(path, step);
}

void WriteAll(int fd, const uint8_t* data, std::size_t size, const std::filesystem::path& temp) {
    while (size > 0) {
        // write may take fewer bytes than asked: if it accepts 4096 of 10000, the loop goes on
        // with the other 5904. An interrupted call has written nothing and is simply repeated.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            CloseAndFail(fd, temp, "write");
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Makes the rename itself durable; best effort, as some file systems refuse to sync folders.
void SyncFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appending to the full path keeps the temporary file in the target's folder, since rename
    // cannot move a file between file systems.
    temp += ".tmp";
    return temp;
}

void AtomicFile::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const std::filesystem::path temp = TempPath(path);
    // A temporary left by a crash (or planted there) is removed, not opened: unlink takes away a
    // symbolic link itself, never the file it points to.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) Fail(temp, "removing the old temporary file");
    if (!WriteNew(temp, bytes)) {
        // Something took the name again after the unlink above. errno is set here because Fail
        // reads the reason from it.
        errno = EEXIST;
        Fail(temp, "open");
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) Fail(path, "rename");
    SyncFolder(path);
}

bool AtomicFile::WriteNew(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        Fail(path, "open");
    }
    WriteAll(fd, bytes.data(), bytes.size(), path);
    if (::fsync(fd) != 0) CloseAndFail(fd, path, "fsync");
    // Calls Fail and not CloseAndFail, as the descriptor must not be closed a second time.
    if (::close(fd) != 0) Fail(path, "close");
    return true;
}

void AtomicFile::Write(const std::filesystem::path& path, std::string_view text) {
    Write(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace engine
