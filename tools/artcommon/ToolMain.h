#pragma once

namespace tools {

// Runs a generator's body: its return value is the exit status; an exception is reported on the
// error output as "<tool>: <message>" and exits with 1, so a build step fails with the reason.
int RunTool(const char* tool, int argc, char** argv, int (*run)(int argc, char** argv));

} // namespace tools
