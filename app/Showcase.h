#pragma once

#include "app/CommandLine.h"

namespace app {

// The engine showcase (`brickspire --showcase`): a lit, shadowed, fogged scene of atlas blocks
// with corner shading, the camera orbiting it. With --frames N it stops after N frames of 1/60 s,
// and with --screenshot FILE it then writes the last frame as a PNG. With --headless it runs
// the same scene on the null renderer (no screenshot possible). Returns the process exit code.
int RunShowcase(const CommandLine& commandLine);

}  // namespace app
