/*
 * Wraps a tool's body so that an exception becomes a message on the error output and exit status
 * 1.
 */
#include "tools/artcommon/ToolMain.h"

#include <exception>
#include <iostream>

namespace tools {

int RunTool(const char* tool, int argc, char** argv, int (*run)(int argc, char** argv)) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << tool << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace tools
