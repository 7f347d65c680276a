/*
 * Keeps a uniquely named folder under the system's temp folder for the object's lifetime, and
 * reads and writes whole files in it as raw bytes.
 */
#include "tests/support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include <unistd.h>

namespace tests {

TempFolder::TempFolder(const std::string& label) {
    // The process id and a random number keep parallel test programs apart.
    std::random_device device;
    path = std::filesystem::temp_directory_path() /
           ("bs-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = path / name;
    // Names may hold subfolders: "a/b.txt" makes "a" first.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Replaces an existing file; the temporary stream closes at the end of the statement, so the
    // content can be read back at once.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::Read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace tests
