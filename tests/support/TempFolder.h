#pragma once

#include <filesystem>
#include <string>

namespace tests {

// A fresh, empty folder under the system temp folder, removed with everything in it on destruction.
class TempFolder {
public:
    // `label` becomes part of the folder name, to tell leftovers apart.
    explicit TempFolder(const std::string& label = "test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Path of a file inside the folder.
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
    // Writes `content` to a file inside the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& content) const;
    // The whole content of a file inside the folder ("" when missing).
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path path;
};

} // namespace tests
