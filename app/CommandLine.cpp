#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--showcase") {
            showcase = true;
        } else if (arg == "--autoplay") {
            autoplay = true;
        } else if (arg == "--resources") {
            if (!value(resources)) return "--resources needs a folder";
        } else if (arg == "--screenshot") {
            if (!value(screenshot)) return "--screenshot needs a file name";
        } else if (arg == "--frames") {
            long n = 0;
            if (!value(text) || !ParseNumber(text, n) || n < 0) return "--frames needs a count >= 0, got '" + text + "'";
            frames = n;
        } else if (arg == "--minutes") {
            double m = 0;
            if (!value(text) || !ParseNumber(text, m) || m < 0) return "--minutes needs a number >= 0, got '" + text + "'";
            minutes = m;
        } else if (arg == "--floors" || arg == "--blocks-per-click") {
            int n = 0;
            if (!value(text) || !ParseNumber(text, n) || n < 1) return arg + " needs a count >= 1, got '" + text + "'";
            (arg == "--floors" ? floors : blocksPerClick) = n;
        } else if (arg == "--seed") {
            unsigned s = 0;
            if (!value(text) || !ParseNumber(text, s)) return "--seed needs a whole number, got '" + text + "'";
            seed = s;
        } else {
            return "unknown argument '" + arg + "' (see --help)";
        }
    }
    return std::nullopt;
}

std::string CommandLine::Usage() {
    return "usage: brickspire [options]\n"
           "  --resources DIR   read the game's resources from DIR\n"
           "  --headless        no window and no sound (null renderer, silent audio)\n"
           "  --frames N        stop after N frames\n"
           "  --minutes M       stop after M minutes of game time\n"
           "  --autoplay        a scripted player queues floors, upgrades and holds\n"
           "  --floors N        stop once N floors are built\n"
           "  --blocks-per-click N  blocks per build step (default 1)\n"
           "  --seed S          fixed random seed\n"
           "  --showcase        the engine showcase: a layout, rich text and a sound\n"
           "  --screenshot FILE write the last frame to FILE (PNG)\n"
           "  --help            this text\n";
}

}  // namespace app
