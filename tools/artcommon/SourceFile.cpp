/*
 * Gives the art tools whole-file reading and writing, with errors that name the path at fault.
 * JSON and name lists are both loaded through ReadText, and WriteBytes uses it too, to compare the
 * old content with the new before it touches the disk. Text is written as plain bytes by the same
 * route, so it gets the same comparison.
 */
#include "tools/artcommon/SourceFile.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    // Binary mode keeps line endings as stored, which the byte comparison in WriteBytes relies on.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::ordered_json ReadJson(const fs::path& path) {
    try {
        return nlohmann::ordered_json::parse(ReadText(path));
    } catch (const nlohmann::json::exception& e) {
        // Just the JSON library's errors are reworded here; a failure to open already carries the
        // path and passes through.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
}

std::vector<std::string> ReadNameList(const fs::path& path) {
    std::istringstream in(ReadText(path));
    std::vector<std::string> names;
    std::set<std::string> seen;
    std::string line;
    // Blank lines are counted as well, so the number in the message matches the line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) continue;
        if (!seen.insert(line).second)
            throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": \"" + line + "\" is listed twice");
        names.push_back(line);
    }
    return names;
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    if (fs::exists(path)) {
        const std::string old = ReadText(path);
        // The size test comes first because std::equal would otherwise run past the end of a
        // shorter bytes. The cast matters where char is signed: byte 255 would compare as -1.
        if (old.size() == bytes.size() && std::equal(old.begin(), old.end(), bytes.begin(),
                                                     [](char a, uint8_t b) { return uint8_t(a) == b; }))
            return;
    }
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

void WriteText(const fs::path& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace tools
