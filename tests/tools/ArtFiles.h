#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

// Where the art sources and the generated resources are, and small readers for the tests.
namespace art_test {

inline std::filesystem::path ArtDir() { return std::filesystem::path(BS_TEST_DIR) / ".." / "assets" / "art"; }
inline std::filesystem::path DataDir() { return std::filesystem::path(BS_TEST_DIR) / ".." / "assets" / "data"; }
inline std::filesystem::path ResourceDir() { return BS_RESOURCE_DIR; }

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::istringstream in(ReadText(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

inline nlohmann::ordered_json ReadJson(const std::filesystem::path& path) {
    return nlohmann::ordered_json::parse(ReadText(path));
}

struct ToolRun {
    int status;
    std::string errors;
};

// Runs a tool from the build's bin folder with its error output captured in `scratch`.
inline ToolRun RunTool(const std::string& tool, const std::string& arguments, const std::filesystem::path& scratch) {
    const std::filesystem::path errors = scratch / (tool + ".err");
    const std::string command =
        (std::filesystem::path(BS_BIN_DIR) / tool).string() + " " + arguments + " 2> " + errors.string();
    const int status = std::system(command.c_str());
    return {status, ReadText(errors)};
}

// A fresh folder per process and test, so test runs of several builds at once do not meet.
class Scratch : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("art_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::filesystem::path dir;
};

} // namespace art_test
