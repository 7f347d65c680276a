/*
 * Turns a script's text into a list of steps, line by line: Words splits the line, ReadStep finds
 * the command and checks its arguments, and Parse adds the line number. The helpers throw
 * std::invalid_argument with the bare complaint, and Parse rethrows it as a ScriptError with file
 * and line in front. The first fault ends the reading, so a script that is returned holds only
 * complete steps. Node paths are stored without being looked up, so a misspelt one is not noticed
 * here.
 */
#include "app/PlayerScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace app {
namespace {

constexpr double DEFAULT_WAIT_FOR = 10.0;  // seconds a wait-for gives a node to show up

const std::map<std::string, PlayerScript::Kind>& Commands() {
    using Kind = PlayerScript::Kind;
    // Names match exactly, so "Tap" is an unknown step. A new command needs an entry here and a
    // case in ReadStep.
    static const std::map<std::string, Kind> commands = {
        {"wait", Kind::WAIT},     {"wait-for", Kind::WAIT_FOR}, {"tap", Kind::TAP},
        {"hold", Kind::HOLD},     {"down", Kind::DOWN},         {"move", Kind::MOVE},
        {"up", Kind::UP},         {"key", Kind::KEY},           {"screenshot", Kind::SCREENSHOT},
        {"expect", Kind::EXPECT}, {"expect-not", Kind::EXPECT_NOT}, {"expect-text", Kind::EXPECT_TEXT},
    };
    return commands;
}

// Finds a key by name in upper or lower case; an unknown name gives an empty result, which
// ReadStep turns into a fault.
std::optional<engine::KeyCode> KeyNamed(std::string name) {
    using engine::KeyCode;
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    // Relies on the letters' codes standing in a row in KeyCode: "c" gives the code two after A.
    // The digits below work the same way from ALPHA0.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return KeyCode(int(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return KeyCode(int(KeyCode::ALPHA0) + (name[0] - '0'));
    // All that follows the F must be a number from 1 to 12: "f5" gives F1 + 4, while "F13" and
    // "F5x" fall through to the table and find nothing there. A lone "F" was already taken as a
    // letter.
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (error == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12)
            return KeyCode(int(KeyCode::F1) + n - 1);
    }
    static const std::map<std::string, KeyCode> named = {
        {"ESCAPE", KeyCode::ESCAPE}, {"BACK", KeyCode::BACK},   {"RETURN", KeyCode::RETURN},
        {"SPACE", KeyCode::SPACE},   {"BACKSPACE", KeyCode::BACKSPACE}, {"TAB", KeyCode::TAB},
        {"LEFT", KeyCode::LEFT},     {"RIGHT", KeyCode::RIGHT}, {"UP", KeyCode::UP},
        {"DOWN", KeyCode::DOWN},
    };
    auto found = named.find(name);
    return found == named.end() ? std::nullopt : std::optional(found->second);
}

// A line's words; a word in double quotes may hold blanks.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // A # starts a comment only where a word could begin: "tap a #b" drops the "#b", but "tap
        // a#b" keeps "a#b" whole.
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        // A quote counts only at the start of a word, and there is no way to write one inside
        // quotes. An empty pair gives an empty word, which still counts as an argument.
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string::npos) throw std::invalid_argument("a quote is not closed");
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        words.push_back(word);
    }
    return words;
}

// The whole word must be a number that is finite and not negative. Checking where the parse
// stopped refuses "2s", and isfinite refuses "inf" and "nan", which from_chars accepts. The
// decimal mark is a point in every locale.
double Seconds(const std::string& word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < 0)
        throw std::invalid_argument("'" + word + "' is no number of seconds");
    return value;
}

// "x,y" pixels, or else a node's path.
PlayerScript::Target TargetOf(const std::string& word) {
    PlayerScript::Target target;
    size_t comma = word.find(',');
    // Any comma makes the word a point, so "Menu/a,b" is a fault here. The wait-for and expect
    // steps take their word as a path directly, commas included.
    if (comma != std::string::npos) {
        float x = 0, y = 0;
        auto [xEnd, xError] = std::from_chars(word.data(), word.data() + comma, x);
        auto [yEnd, yError] = std::from_chars(word.data() + comma + 1, word.data() + word.size(), y);
        if (xError == std::errc() && yError == std::errc() && xEnd == word.data() + comma &&
            yEnd == word.data() + word.size()) {
            target.point = glm::vec2(x, y);
            return target;
        }
        throw std::invalid_argument("'" + word + "' is no point (x,y in pixels from the top-left)");
    }
    target.node = word;
    return target;
}

// Needs at least one word; Parse skips the lines that have none.
PlayerScript::Step ReadStep(const std::vector<std::string>& words) {
    using Kind = PlayerScript::Kind;
    auto command = Commands().find(words[0]);
    if (command == Commands().end()) throw std::invalid_argument("unknown step '" + words[0] + "'");
    PlayerScript::Step step;
    step.kind = command->second;
    // Counts the arguments without the command, so need(1, 2) accepts two or three words. Each
    // case calls it before reading words[1] or words[2], which keeps those indexes in range.
    auto need = [&](size_t least, size_t most, const char* form) {
        if (words.size() < least + 1 || words.size() > most + 1)
            throw std::invalid_argument(words[0] + " takes " + form);
    };
    switch (step.kind) {
        case Kind::WAIT:
            need(1, 1, "seconds");
            step.seconds = Seconds(words[1]);
            break;
        case Kind::WAIT_FOR:
            need(1, 2, "a node and at most seconds to wait");
            step.target.node = words[1];
            // "wait-for Menu 2.5" allows 2.5 seconds, "wait-for Menu" the default 10.
            step.seconds = words.size() > 2 ? Seconds(words[2]) : DEFAULT_WAIT_FOR;
            break;
        case Kind::TAP:
        case Kind::DOWN:
        case Kind::MOVE:
            need(1, 1, "a node or a point x,y");
            step.target = TargetOf(words[1]);
            break;
        case Kind::HOLD:
            need(2, 2, "a node or a point x,y and seconds");
            step.target = TargetOf(words[1]);
            step.seconds = Seconds(words[2]);
            break;
        case Kind::UP:
            need(0, 0, "nothing");
            break;
        case Kind::KEY: {
            need(1, 1, "a key");
            std::optional<engine::KeyCode> key = KeyNamed(words[1]);
            if (!key) throw std::invalid_argument("'" + words[1] + "' is no key (A-Z, 0-9, F1-F12, SPACE, RETURN, ESCAPE, BACK, ...)");
            step.key = *key;
            break;
        }
        case Kind::SCREENSHOT:
            need(1, 1, "a file name");
            step.text = words[1];
            break;
        case Kind::EXPECT:
        case Kind::EXPECT_NOT:
            need(1, 1, "a node");
            step.target.node = words[1];
            break;
        case Kind::EXPECT_TEXT:
            need(2, 2, "a node and a text");
            step.target.node = words[1];
            step.text = words[2];
            break;
    }
    return step;
}

}  // namespace

PlayerScript PlayerScript::Parse(const std::string& text, const std::string& file) {
    PlayerScript script;
    script.file = file;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, since continue still runs the increment, so the
    // numbers match those an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            std::vector<std::string> words = Words(line);
            if (words.empty()) continue;
            Step step = ReadStep(words);
            step.line = number;
            script.steps.push_back(std::move(step));
        } catch (const std::invalid_argument& error) {
            throw ScriptError(file + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return script;
}

PlayerScript PlayerScript::Load(const std::string& path) {
    // Binary mode may leave a carriage return at a line's end; Words skips it as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": the script cannot be read");
    std::ostringstream text;
    // An empty file sets only the string stream's fail bit; str() still gives an empty text, and
    // the script has no steps.
    text << in.rdbuf();
    return Parse(text.str(), path);
}

std::string PlayerScript::Where(const Step& step) const {
    return file + ":" + std::to_string(step.line) + ": ";
}

}  // namespace app
