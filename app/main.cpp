/*
 * Turns the command line into an exit code: 0 after the usage text, 2 after an error on stderr, or
 * whatever the showcase or game returns.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/Showcase.h"

int main(int argc, char** argv) {
    app::CommandLine commandLine;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> error = commandLine.Parse(args);
    // Help is answered before the path check, so a bad path cannot hide it.
    if (!error && commandLine.help) {
        std::fputs(app::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (!error) error = commandLine.CheckPaths();
    if (error) {
        std::fprintf(stderr, "brickspire: %s\n", error->c_str());
        return 2;
    }
    if (commandLine.showcase) return app::RunShowcase(commandLine);
    return app::RunGame(commandLine);
}
