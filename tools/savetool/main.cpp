// savetool: reads a save file and prints it as JSON, writes a save from such JSON, and checks one,
// so that a player's or a tester's file can be inspected, repaired and moved between machines.
//
//   savetool decode FILE         the save (any format the game reads) as JSON on standard output
//   savetool encode JSON FILE    a save of the current format from the JSON, written atomically
//   savetool check FILE          whether the game can read FILE, with what it holds
//   savetool grow FILE FLOORS [LOCATION]
//                                FILE's location (its last by default) raised to FLOORS floors by
//                                building its floors again, written back in the current format
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "game/core/ByteReader.h"
#include "game/core/OldSaveFormats.h"
#include "game/core/PersistentManager.h"
#include "game/core/SaveChecks.h"
#include "game/core/SaveFiles.h"
#include "tools/savetool/SaveGrowth.h"
#include "tools/savetool/SaveJson.h"

namespace {

// A tool's limit, far above any height a tester needs, so that a typo cannot fill the memory.
constexpr int MOST_FLOORS = 100000;

const char* const USAGE =
    "usage: savetool decode FILE | encode JSON FILE | check FILE | grow FILE FLOORS [LOCATION]\n"
    "  decode FILE       print the save in FILE (current or older format) as JSON\n"
    "  encode JSON FILE  write a save of the current format made from the JSON file JSON\n"
    "  check FILE        say whether the game can read FILE and what it holds\n"
    "  grow FILE FLOORS [LOCATION]\n"
    "                    raise FILE's location (by default the one last played) to FLOORS floors,\n"
    "                    its floors built again in order, and write it back\n";

// The file in the first format that reads it, newest first, as the game's chain tries them (here
// every format is tried on the file itself).
game::SettingsV2 Read(const std::string& path) {
    std::vector<uint8_t> bytes = game::SaveFiles::Read(path);
    if (bytes.empty()) throw std::runtime_error("'" + path + "' is missing or empty");
    std::string errors;
    auto attempt = [&](const char* format, auto read) -> std::optional<game::SettingsV2> {
        try {
            return read();
        } catch (const std::exception& error) {
            errors += std::string("\n  ") + format + ": " + error.what();
            return std::nullopt;
        }
    };
    using Old = game::OldSaveFormats;
    if (auto s = attempt("current", [&] { return game::PersistentManager::Decode(bytes); })) return *s;
    if (auto s = attempt("versions up to 3", [&] { return Old::LoadAs187(bytes); })) return *s;
    if (auto s = attempt("JSON", [&] { return Old::UpgradeFromV1ToV2(Old::LoadAsLastV1(bytes)); })) return *s;
    if (auto s = attempt("compressed", [&] { return Old::UpgradeFromV1ToV2(Old::LoadAsCompressed(bytes)); })) return *s;
    if (auto s = attempt("object graph", [&] { return Old::UpgradeFromV1ToV2(Old::LoadAsBinary(bytes)); })) return *s;
    throw std::runtime_error("'" + path + "' is no save the game reads:" + errors);
}

// Writes `settings` to `out` in the current format once they pass the game's checks and read back.
int Write(const game::SettingsV2& settings, const std::string& out) {
    game::SaveChecks::Check(settings);
    std::vector<uint8_t> bytes = game::PersistentManager::Encode(settings);
    game::PersistentManager::Decode(bytes);  // what is written reads back
    engine::AtomicFile::Write(out, bytes);
    std::printf("savetool: wrote '%s' (%zu bytes, %d floors)\n", out.c_str(), bytes.size(), settings.TotalFloors());
    return 0;
}

int Decode(const std::string& path) {
    std::cout << savetool::SaveJson::ToJson(Read(path)).dump(2) << "\n";
    return 0;
}

int Encode(const std::string& jsonPath, const std::string& out) {
    std::ifstream in(jsonPath);
    if (!in) throw std::runtime_error("cannot read '" + jsonPath + "'");
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(in, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error("'" + jsonPath + "' is not JSON");
    return Write(savetool::SaveJson::FromJson(json), out);
}

// A whole number from `min` to `max` given for `what`.
int Number(const std::string& text, const char* what, int min, int max) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw std::runtime_error(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                                 std::to_string(max) + ", got '" + text + "'");
    }
    return value;
}

int Grow(const std::string& path, const std::string& floors, const std::string* location) {
    game::SettingsV2 settings = Read(path);
    int at = location ? Number(*location, "LOCATION", 0, 255) : settings.lastLocation;
    savetool::SaveGrowth::Grow(settings, at, Number(floors, "FLOORS", 1, MOST_FLOORS));
    return Write(settings, path);
}

int Check(const std::string& path) {
    game::SettingsV2 s = Read(path);
    std::printf("savetool: '%s' is a good save: version %d, %zu location(s), %d floor(s), %d gem(s), last location %d\n",
                path.c_str(), s.version, s.locations.size(), s.TotalFloors(), s.hard, s.lastLocation);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 2 && args[0] == "decode") return Decode(args[1]);
        if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2]);
        if (args.size() == 2 && args[0] == "check") return Check(args[1]);
        if ((args.size() == 3 || args.size() == 4) && args[0] == "grow") {
            return Grow(args[1], args[2], args.size() == 4 ? &args[3] : nullptr);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "savetool: %s\n", error.what());
        return 1;
    }
    std::fputs(USAGE, stderr);
    return 2;
}
