/*
 * Maps resource names to files below one root folder and reads them whole. Every load goes through
 * ReadFile and Resolve to Find, which refuses names that leave the root and then tries the exact
 * name and the known extensions. The root is shared by the process under a mutex; it is chosen at
 * first use unless SetRoot came earlier, and a later SetRoot redirects the lookups that follow.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "engine/core/Json.h"

namespace engine {

namespace {

std::mutex rootMutex;
std::filesystem::path rootPath;

std::filesystem::path DefaultRoot() {
#ifdef __linux__
    std::error_code error;
    // The build writes programs to <build>/bin and resources to <build>/Resources.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // For /a/build/bin/game the two parent steps give /a/build, so the folder is
        // /a/build/Resources.
        const std::filesystem::path beside = exe.parent_path().parent_path() / "Resources";
        if (std::filesystem::is_directory(beside, error)) return beside;
    }
#endif
    // A relative path, so it depends on the working directory.
    return "Resources";
}

// Names come from code and data files; refuse ones that would read outside the resource folder.
bool IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    const std::filesystem::path path(name);
    // Joining a rooted path to the root folder would replace that folder instead of extending it.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path) {
        // Compares whole parts: "a..b" is fine, while "a/../b" is refused even though it stays
        // inside.
        if (part == "..") return false;
    }
    return true;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code a failed lookup is simply false, and a folder named "hall" does not hide
    // "hall.json".
    return std::filesystem::is_regular_file(path, error);
}

std::string ReadFile(std::string_view name) {
    const std::filesystem::path path = Resources::Resolve(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ResourceError("resource '" + std::string(name) + "': cannot open " + path.string());
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ResourceError("resource '" + std::string(name) + "': read failed on " + path.string());
    return content;
}

} // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    std::lock_guard lock(rootMutex);
    rootPath = root;
}

std::filesystem::path Resources::Root() {
    std::lock_guard lock(rootMutex);
    // An empty path means not chosen yet, so SetRoot with an empty path brings the default back.
    if (rootPath.empty()) rootPath = DefaultRoot();
    return rootPath;
}

const std::vector<std::string>& Resources::KnownExtensions() {
    // The order decides between files that differ only in extension: "a.json" wins over "a.txt".
    static const std::vector<std::string> extensions = {".json", ".txt",  ".bytes", ".bin", ".png", ".ogg",
                                                        ".wav",  ".mesh", ".tsv",   ".csv", ".glsl", ".ttf"};
    return extensions;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    const std::filesystem::path base = Root() / std::filesystem::path(name);
    if (IsFile(base)) return base;
    for (const std::string& extension : KnownExtensions()) {
        std::filesystem::path candidate = base;
        // Appends instead of replacing, so "v1.2" becomes "v1.2.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view name) { return Find(name).has_value(); }

std::filesystem::path Resources::Resolve(std::string_view name) {
    if (auto path = Find(name)) return *path;
    // Asked again only to tell a refused name from a missing file in the message.
    if (!IsSafeName(name)) throw ResourceError("resource '" + std::string(name) + "': not a relative resource path");
    throw ResourceError("resource '" + std::string(name) + "': not found under " + Root().string());
}

std::string Resources::LoadText(std::string_view name) { return ReadFile(name); }

std::vector<uint8_t> Resources::LoadBytes(std::string_view name) {
    const std::string content = ReadFile(name);
    // Converting char to uint8_t keeps the bits, so a char of -1 becomes byte 255.
    return std::vector<uint8_t>(content.begin(), content.end());
}

nlohmann::ordered_json Resources::LoadJson(std::string_view name) { return Json::Parse(ReadFile(name), name); }

} // namespace engine
