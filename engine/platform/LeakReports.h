#pragma once

namespace engine {

// Keeps the leak report of an AddressSanitizer build about our own code. The system's GL driver
// allocates for its own lifetime and is unloaded at exit, before the report is made: its blocks
// then show as leaks from "<unknown module>" that nothing can tell from ours. So, in sanitizer
// builds only, every library loaded once a GL context exists is kept loaded to the end: its globals
// still point at its blocks, so they are no leaks, and anything it did leak keeps its library's
// name. Elsewhere it does nothing.
class LeakReports {
public:
    // Call once the GL context is made, so the driver's libraries are among those kept.
    static void KeepLoadedLibraries();
};

}  // namespace engine
