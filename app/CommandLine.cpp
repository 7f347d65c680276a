/*
 * Turns the words of a command line into the fields of CommandLine, stopping at the first one that
 * cannot be used. Parse matches a flag and hands the word after it to a Read helper, which checks
 * the text and either stores it or returns a message; no message means success throughout.
 * CheckPaths is a separate step that needs the fields Parse has filled, and it is the part that
 * asks the file system. Usage is fixed text and reads none of the fields.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>
#include <type_traits>

namespace app {
namespace {

// What is wrong with `text` as a number of type T, or "" when `out` holds its value.
template <typename T>
std::string ReadNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    // from_chars skips no spaces, takes no plus sign and stops at the first character it cannot
    // use. Comparing `ptr` with `end` below therefore refuses trailing text: "12x" stops at the x,
    // and "0.5" read as a whole number stops at the point. `out` may already be written by then,
    // so the callers pass a local variable.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Tested before the general failure so that a number beyond T is told apart from text that is
    // no number: as an int, "3000000000" is "too large" while "abc" is "not a whole number".
    if (ec == std::errc::result_out_of_range)
        return !text.empty() && text[0] == '-' ? "too small" : "too large";
    if (ec != std::errc() || ptr != end) return std::is_integral_v<T> ? "not a whole number" : "not a number";
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types. A nan would also pass both range
        // checks in ReadValue, because it compares false with either bound.
        if (!std::isfinite(out)) return "not a finite number";
    }
    return "";
}

// Reads the value of `flag` into `out`: a number of type T from `min` to `max`. The error says
// what the flag needs, what it got and why that does not do.
template <typename T>
std::optional<std::string> ReadValue(const std::string& flag, const std::string& needs,
                                     const std::optional<std::string>& text, T min, T max,
                                     std::optional<T>& out) {
    const std::string wanted = flag + " needs " + needs;
    if (!text) return wanted;
    T value{};
    std::string problem = ReadNumber(*text, value);
    // The bounds count as allowed values, and they are compared only if the text was a number at
    // all. With `--floors 0` the value 0 is below the minimum 1, which gives "--floors needs a
    // count from 1 up, got '0' (too small)".
    if (problem.empty() && value < min) problem = "too small";
    if (problem.empty() && value > max) problem = "too large";
    if (!problem.empty()) return wanted + ", got '" + *text + "' (" + problem + ")";
    // Stored only after all the checks, so a refused value leaves the field as it was.
    out = value;
    return std::nullopt;
}

// Reads the value of a flag that names a file or folder; an empty name is refused.
std::optional<std::string> ReadName(const std::string& flag, const std::string& needs,
                                    const std::optional<std::string>& text, std::string& out) {
    if (!text) return flag + " needs " + needs;
    if (text->empty()) return flag + " needs " + needs + ", got ''";
    out = *text;
    return std::nullopt;
}

// Reads the value of a flag that names an https:// address.
std::optional<std::string> ReadHttps(const std::string& flag, const std::optional<std::string>& text,
                                     std::string& out) {
    if (auto error = ReadName(flag, "an https:// address", text, out)) return error;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test, and it is case-sensitive. ReadName has already stored the text in `out`, which is why
    // the message can quote it from there.
    if (out.rfind("https://", 0) != 0) return flag + " needs an https:// address, got '" + out + "'";
    return std::nullopt;
}

// Reads "WIDTHxHEIGHT" in pixels, each side from 1 to `most`.
std::optional<std::string> ReadSize(const std::optional<std::string>& text, int most, int& width, int& height) {
    const std::string wanted = "--size needs WIDTHxHEIGHT in pixels (each 1 to " + std::to_string(most) + ")";
    if (!text) return wanted;
    size_t x = text->find('x');
    int w = 0, h = 0;
    // The test for a missing x has to come first: npos + 1 wraps to 0, so "540" would otherwise be
    // read as both sides. "540x960" splits into 540 and 960, "540x" leaves an empty height and
    // "540x960x2" a height of "960x2", and both of these are refused.
    if (x == std::string::npos || !ReadNumber(text->substr(0, x), w).empty() ||
        !ReadNumber(text->substr(x + 1), h).empty() || w < 1 || h < 1 || w > most || h > most)
        return wanted + ", got '" + *text + "'";
    width = w;
    height = h;
    return std::nullopt;
}

}  // namespace

// Flags are handled from left to right, and a value flag given twice keeps the later value. Fields
// set before an error stay set, so after a failure the object is partly filled. An empty list
// changes nothing.
std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The argument after a flag, or nothing when the flag is the last one.
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            // Moving `i` makes the loop skip the value, so a branch may call this only once. `arg`
            // still refers to the flag afterwards, which the messages rely on. The word is taken
            // even if it starts with a dash, so `--clock-offset -30` works.
            return args[++i];
        };
        std::optional<std::string> error;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--showcase") {
            showcase = true;
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--resources") {
            error = ReadName(arg, "a folder", next(), resources);
        } else if (arg == "--data-dir") {
            error = ReadName(arg, "a folder", next(), dataDir);
        } else if (arg == "--server") {
            error = ReadHttps(arg, next(), server);
        } else if (arg == "--server-ca") {
            error = ReadName(arg, "a certificate file", next(), serverCa);
        } else if (arg == "--cloud-dir") {
            error = ReadName(arg, "a folder", next(), cloudDir);
        } else if (arg == "--time-server") {
            error = ReadHttps(arg, next(), timeServer);
        } else if (arg == "--clock-offset") {
            // The bounds are doubles to match clockOffset: ReadValue deduces T from `min`, `max`
            // and `out` together and does not compile if they differ. The calls below write 0L,
            // 0.0 and 0u for the same reason.
            error = ReadValue(arg, "seconds from -1e9 to 1e9", next(), -1e9, 1e9, clockOffset);
        } else if (arg == "--screenshot") {
            error = ReadName(arg, "a file name", next(), screenshot);
        } else if (arg == "--script") {
            error = ReadName(arg, "a file of player actions", next(), script);
        } else if (arg == "--bonus") {
            error = ReadName(arg, "a bonus scene", next(), bonus);
            const bool known = std::find(std::begin(BONUS_SCENES), std::end(BONUS_SCENES), bonus) != std::end(BONUS_SCENES);
            // Without the test of `error`, a missing value would have its own message replaced by
            // the one about an unknown scene.
            if (!error && !known) {
                std::string names;
                for (const char* name : BONUS_SCENES) names += (names.empty() ? "" : ", ") + std::string(name);
                error = "--bonus: '" + bonus + "' is no bonus scene (" + names + ")";
            }
        } else if (arg == "--size") {
            error = ReadSize(next(), MAX_SIDE, width, height);
        } else if (arg == "--frames") {
            error = ReadValue(arg, "a count from 0 up", next(), 0L, std::numeric_limits<long>::max(), frames);
        } else if (arg == "--minutes") {
            error = ReadValue(arg, "a number of minutes from 0 to " + std::to_string(MAX_MINUTES), next(),
                              0.0, double(MAX_MINUTES), minutes);
        } else if (arg == "--floors" || arg == "--blocks-per-click") {
            // Both flags share type and range, so only the field to fill is chosen by name. Zero
            // is refused here, while --frames accepts it.
            error = ReadValue(arg, "a count from 1 up", next(), 1, std::numeric_limits<int>::max(),
                              arg == "--floors" ? floors : blocksPerClick);
        } else if (arg == "--seed") {
            // from_chars takes a minus sign only for signed types, so "-1" is refused as "not a
            // whole number" and does not wrap to a huge seed.
            error = ReadValue(arg, "a whole number from 0 up", next(), 0u,
                              std::numeric_limits<unsigned>::max(), seed);
        } else {
            error = "unknown argument '" + arg + "' (see --help)";
        }
        if (error) return error;
    }
    return std::nullopt;
}

// Looks at the resource folder, the script and the screenshot, in that order, and reports the
// first problem. An empty field means the flag was not given and is skipped. The other paths are
// not looked at here.
std::optional<std::string> CommandLine::CheckPaths() const {
    namespace fs = std::filesystem;
    // The overloads that take an error code return false where the others would throw, so a path
    // that cannot be examined ends up as an error message instead of an exception.
    std::error_code ignored;
    if (!resources.empty() && !fs::is_directory(resources, ignored)) {
        return "--resources: '" + resources + "' " +
               (fs::exists(resources, ignored) ? "is not a folder" : "does not exist");
    }
    if (!script.empty() && !fs::is_regular_file(script, ignored)) {
        return "--script: '" + script + "' " + (fs::exists(script, ignored) ? "is not a file" : "does not exist");
    }
    if (!screenshot.empty()) {
        // The screenshot itself need not exist yet, so its folder is checked. "out/shot.png" gives
        // "out"; a bare "shot.png" has no parent path and would give an empty one, which is no
        // folder, hence the ".".
        const fs::path folder =
            fs::path(screenshot).has_parent_path() ? fs::path(screenshot).parent_path() : ".";
        const std::string cannot = "--screenshot: cannot write '" + screenshot + "': ";
        if (!fs::is_directory(folder, ignored))
            return cannot + "the folder '" + folder.string() + "' does not exist";
        if (fs::is_directory(screenshot, ignored)) return cannot + "it is a folder";
    }
    return std::nullopt;
}

// The flags, the default size and the scene names are typed out by hand here. A change to Parse,
// BONUS_SCENES or the default fields has to be repeated in this text.
std::string CommandLine::Usage() {
    return "usage: brickspire [options]\n"
           "  --resources DIR   read the game's resources from DIR\n"
           "  --headless        no window and no sound (null renderer, silent audio)\n"
           "  --frames N        stop after N frames\n"
           "  --minutes M       stop after M minutes of game time\n"
           "  --autoplay        a scripted player queues floors, upgrades and holds\n"
           "  --floors N        stop once N floors are built\n"
           "  --bonus NAME      play a bonus scene (cat, chest, portal, character, speed, hold)\n"
           "                    once the building stands; boosts: the four-times speed runs, the\n"
           "                    hold manager is offered and the drone flies in; challenge: a tap\n"
           "                    challenge starts; smallchest: the next chest block built is a\n"
           "                    small bonus chest\n"
           "  --blocks-per-click N  blocks per build step (default 1)\n"
           "  --seed S          fixed random seed\n"
           "  --data-dir DIR    keep the save and the preferences in DIR\n"
           "  --time-server URL ask the time server at URL (https://host[:port]) instead of the system clock\n"
           "  --clock-offset S  move the game's clock S seconds ahead (to try time away)\n"
           "  --server URL      the game's server (https://host[:port]) for crash reports, the cloud save\n"
           "                    and leaderboards; without it they stay on this machine\n"
           "  --server-ca FILE  trust FILE (the server's server-cert.pem) for --server and --time-server\n"
           "  --cloud-dir DIR   without a server, keep the cloud copy of the save in DIR (a synced folder)\n"
           "  --showcase        the engine showcase: a layout, rich text and a sound\n"
           "  --screenshot FILE write the last frame to FILE (PNG)\n"
           "  --script FILE     play the player actions of FILE into the game (see the README), then stop\n"
           "  --size WxH        the screen's size in pixels (default 540x960)\n"
           "  --help            this text\n";
}

}  // namespace app
