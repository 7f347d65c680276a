// layoutc: turns layout sources into the binary layout resources and checks the content set.
//   layoutc encode IN.json OUT     source -> binary (OUT has no extension)
//   layoutc decode IN OUT.json     binary -> source
//   layoutc check DIR              DIR/layouts/*.json against the game data in DIR/data
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/foundation/LayoutCheck.h"
#include "game/foundation/LayoutFormat.h"
#include "game/foundation/LayoutJson.h"

namespace tools {

namespace fs = std::filesystem;

// Binary mode matters because Decode reads binary layouts through this same function.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes through a temporary file so a failed run never leaves a half-written resource.
void WriteFile(const fs::path& path, const std::string& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    fs::path temp = path;
    // Appending keeps the full name, so "loft.json" goes through "loft.json.tmp". The temporary
    // file lies in the target's own folder, so the rename below does not have to cross file
    // systems.
    temp += ".tmp";
    {
        // The stream lives in its own block so that it is closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(temp.string() + ": cannot be written");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(temp.string() + ": write failed");
    }
    // Replaces a file already at the target path.
    fs::rename(temp, path);
}

// The input's stem serves as the layout's name in parsing, checking and encoding, so renaming the
// source changes that name. All bounds problems are printed before the return, and since nothing
// has been written by then, an earlier output stays as it was.
int Encode(const fs::path& in, const fs::path& out) {
    std::string name = in.stem().string();
    game::Floor floor = game::LayoutJson::FromText(ReadFile(in), name);
    std::vector<std::string> problems = game::LayoutCheck::CheckBounds(floor, name);
    if (!problems.empty()) {
        for (const std::string& problem : problems) std::cerr << in.string() << ": " << problem << "\n";
        return 1;
    }
    std::vector<uint8_t> bytes = game::LayoutFormat::Encode(floor, name);
    WriteFile(out, std::string(bytes.begin(), bytes.end()));
    return 0;
}

// The reverse of Encode, but without the bounds check. The layout's name again comes from the
// input's stem, and the JSON is indented by two spaces and ends in a newline.
int Decode(const fs::path& in, const fs::path& out) {
    std::string text = ReadFile(in);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    game::Floor floor = game::LayoutFormat::Decode(bytes, in.stem().string());
    WriteFile(out, game::LayoutJson::ToJson(floor).dump(2) + "\n");
    return 0;
}

// Warnings are printed but leave the exit status at 0; one error is enough to make it 1.
int Check(const fs::path& dir) {
    game::LayoutCheckReport report = game::LayoutCheck::CheckFolder(dir);
    for (const std::string& warning : report.warnings) std::cerr << "warning: " << warning << "\n";
    for (const std::string& error : report.errors) std::cerr << "error: " << error << "\n";
    if (!report.errors.empty()) {
        std::cerr << "layoutc check: " << report.errors.size() << " error(s) in " << dir.string() << "\n";
        return 1;
    }
    std::cout << "layoutc check: " << dir.string() << " is sound\n";
    return 0;
}

// Status 2 tells a wrong command line from a failed run, which gives 1.
int Usage() {
    std::cerr << "usage: layoutc encode IN.json OUT | decode IN OUT.json | check DIR\n";
    return 2;
}

// The argument count must match exactly, so "encode" with one path, or with an extra argument,
// ends in the usage text.
int Run(const std::vector<std::string>& args) {
    if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2]);
    if (args.size() == 3 && args[0] == "decode") return Decode(args[1], args[2]);
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    return Usage();
}

}  // namespace tools

int main(int argc, char** argv) {
    try {
        // Starting at argv + 1 drops the program's name, so args[0] is the command.
        return tools::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "layoutc: " << error.what() << "\n";
        return 1;
    }
}
