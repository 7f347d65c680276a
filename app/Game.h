#pragma once

#include "app/CommandLine.h"

namespace app {

// The game: loads the game data, builds the scene and runs it as the command line says. A headless
// run ends by printing one JSON line of what it built and how long its frames took. Returns the
// process exit code.
int RunGame(const CommandLine& commandLine);

}  // namespace app
